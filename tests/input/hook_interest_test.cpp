// What the hook offers: only the messages a handler of the current settings, in the current state,
// can use, so that the CAD's thread does not wait on the program for nothing.
#include <gtest/gtest.h>

#include "core/app.h"
#include "core/tool_click.h"
#include "input/hook_dispatch.h"
#include "input/linked_scenario.h"
#include "platform/hook_interest.h"
#include "sim/sim_keyboard.h"

namespace tolvane {
namespace {

// Key-downs and click replays are offered whenever no dialog is open, even with every handler off.
constexpr std::uint32_t kAlways = kOfferKeyDowns | kOfferClickReplays;

// Each row sets one setting or one tracking state and expects the exact mask, so an extra bit
// fails as surely as a missing one.
TEST(HookInterestTest, EachHandlerAsksForTheMessagesItUses) {
  struct Case {
    const char* name;
    Settings settings;
    KeyTracking keys;
    DragTracking drag;
    bool dialogBusy;
    std::uint32_t interest;
  };
  // Builds default Settings with only the member named by the pointer-to-member set.
  auto with = [](auto setting, std::int16_t value) {
    Settings settings;
    settings.*setting = value;
    return settings;
  };
  Settings allOn;
  allOn.TvUseKeyClick = allOn.TvUseExplicitOrtho = allOn.TvUseDragGesture = 1;
  allOn.TvUseMouseGesture = allOn.TvUsePopupMenu = 1;
  KeyTracking ctrlForOrtho;
  ctrlForOrtho.CtrlOrthoActive = true;
  DragTracking dragging;
  dragging.DragButtonDown = true;
  DragTracking fired = dragging;
  fired.DragFired = true;
  // Mouse moves are wanted only by shakes, by ortho while Ctrl is held for it, and by a drag whose
  // button is down and has not yet fired. Key click counts only at the value 1, and an open dialog
  // clears every bit.
  const Case cases[] = {
      {"nothing on", {}, {}, {}, false, kAlways},
      {"surge keys and the like need the key-downs only",
       with(&Settings::TvUseSurgeKey, 1), {}, {}, false, kAlways},
      {"key click", with(&Settings::TvUseKeyClick, 1), {}, {}, false, kAlways | kOfferKeyUps},
      {"key click is on at 1 only", with(&Settings::TvUseKeyClick, 2), {}, {}, false, kAlways},
      {"explicit ortho without Ctrl", with(&Settings::TvUseExplicitOrtho, 1), {}, {}, false,
       kAlways | kOfferKeyUps},
      {"explicit ortho with Ctrl held for it", with(&Settings::TvUseExplicitOrtho, 1),
       ctrlForOrtho, {}, false, kAlways | kOfferKeyUps | kOfferMouseMoves},
      {"Ctrl held, ortho off", {}, ctrlForOrtho, {}, false, kAlways},
      {"shakes", with(&Settings::TvUseMouseGesture, 1), {}, {}, false,
       kAlways | kOfferButtons | kOfferMouseMoves},
      {"drags, no button held", with(&Settings::TvUseDragGesture, 1), {}, {}, false,
       kAlways | kOfferButtons},
      {"drags, button held", with(&Settings::TvUseDragGesture, 1), {}, dragging, false,
       kAlways | kOfferButtons | kOfferMouseMoves},
      {"drags, fired already", with(&Settings::TvUseDragGesture, 1), {}, fired, false,
       kAlways | kOfferButtons},
      {"button held, drags off", {}, {}, dragging, false, kAlways},
      {"popup menu", with(&Settings::TvUsePopupMenu, 1), {}, {}, false, kAlways | kOfferButtons},
      {"everything on", allOn, {}, {}, false,
       kAlways | kOfferKeyUps | kOfferButtons | kOfferMouseMoves},
      {"a dialog open", allOn, ctrlForOrtho, dragging, true, 0},
  };
  // The case name is printed with any failure, so a row that fails can be told apart.
  for (const Case& c : cases) {
    EXPECT_EQ(HookInterest(c.settings, c.keys, c.drag, c.dialogBusy), c.interest) << c.name;
  }
}

// A key whose lParam carries bit 25 counts as other input, not as a key-down. A button-down whose
// wParam carries 256 beside the button bit counts as a replay, and so does a left double click,
// but not a right one.
TEST(HookInterestTest, TheHookTellsTheMessagesApartByKindAndByWhoMadeThem) {
  struct Case {
    const char* name;
    std::uint32_t message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
    std::uint32_t kind;
  };
  const Case cases[] = {
      {"key down", 256, 'A', 0x001E0001, kOfferKeyDowns},
      {"key up", 257, 'A', static_cast<std::intptr_t>(0xC01E0001u), kOfferKeyUps},
      {"a key the program posted", 256, 'A', 0x001E0001 | (1 << 25), kOfferOtherInput},
      {"character", 258, 'a', 0x001E0001, kOfferOtherInput},
      {"mouse move with a button held", 512, 1, 0, kOfferMouseMoves},
      {"left down", 513, 1, 0, kOfferButtons},
      {"right up", 517, 0, 0, kOfferButtons},
      {"left down the program posted", 513, 257, 0, kOfferClickReplays},
      {"right down the program posted", 516, 258, 0, kOfferClickReplays},
      {"left double click", 515, 1, 0, kOfferClickReplays},
      {"right double click", 518, 2, 0, kOfferOtherInput},
      {"wheel", 522, 0x00780000, 0, kOfferOtherInput},
  };
  // Each message is offered under the full mask and refused once only its own kind is cleared, so
  // each maps to exactly one kind bit.
  for (const Case& c : cases) {
    EXPECT_EQ(OfferKind(c.message, c.wParam, c.lParam), c.kind) << c.name;
    EXPECT_TRUE(Offered(kOfferAll, c.message, c.wParam, c.lParam)) << c.name;
    EXPECT_FALSE(Offered(kOfferAll & ~c.kind, c.message, c.wParam, c.lParam)) << c.name;
  }
}

// Only the drag gesture is on, with sensitivity 10, and a left-button drag fires _REDRAW_.
class DragOnlyTest : public testing::LinkedScenario {
 protected:
  void SetUp() override {
    Start("TvUseDragGesture=1\r\nTvDragGestureSensitive=10\r\nTvActDragLeftDown=_REDRAW_\r\n");
  }
  // The mask the simulated hook currently holds.
  std::uint32_t Interest() { return Sim().windowHook.Interest(); }
  // The button state is set before the message arrives, so the handler reads a state that agrees
  // with it; wParam is 1 only while the button is down.
  void Left(std::uint32_t message, Point client, bool down) {
    Sim().desktop.SetKeyDown(sim::vk::kLeftButton, down);
    Sim().desktop.Input({Sim().cad.View(), message, down ? 1u : 0u,
                         testing::CadScenario::PackPoint(client)});
  }
  const std::vector<std::string>& Posted() {
    return static_cast<sim::SimComponent&>(*Program().RemoteBody).PostedCommands();
  }
};

// The lower-left move of 40 by 40 from the press point fires _REDRAW. Moves stop being offered
// once it fires, and the release adds nothing.
TEST_F(DragOnlyTest, MovesAreOfferedOnlyWhileADragMayStillFire) {
  EXPECT_EQ(Interest() & kOfferMouseMoves, 0u);
  scenario_.MoveMouse({100, 100});
  Left(513, {100, 100}, true);
  EXPECT_NE(Interest() & kOfferMouseMoves, 0u);

  scenario_.MoveMouse({60, 140});  // lower left
  scenario_.Run(1);
  EXPECT_EQ(Posted(), (std::vector<std::string>{std::string("_REDRAW\0", 8)}));
  EXPECT_EQ(Interest() & kOfferMouseMoves, 0u) << "fired: the rest of the drag is the CAD's";

  Left(514, {20, 180}, false);
  scenario_.Run(1);
  EXPECT_EQ(Interest() & kOfferMouseMoves, 0u);
  EXPECT_EQ(Posted().size(), 1u);
}

// Key clicks start off, with a 300 ms window, and a Ctrl click posts _REDRAW_.
class KeyClickLaterTest : public testing::LinkedScenario {
 protected:
  void SetUp() override {
    Start("TvUseKeyClick=0\r\nTvKeyClickTime=300\r\nTvKeyClickCtrl=_REDRAW_\r\n");
  }
  // Sets Ctrl's state, then sends the key-down or key-up with the lParam the simulated keyboard
  // builds for it.
  void Ctrl(bool down) {
    const sim::SimKey& ctrl = *sim::KeyByVirtualKey(sim::vk::kControl);
    Sim().desktop.SetKeyDown(sim::vk::kControl, down);
    Sim().desktop.Input({Sim().cad.View(), down ? 256u : 257u, 17, sim::KeyLParam(ctrl, !down)});
  }
};

// Ctrl's release went by unoffered while key clicks were off: the first click after they are
// turned on must not be taken for a key still held.
TEST_F(KeyClickLaterTest, AClickTurnedOnLaterIsNotLostToAReleaseNotOffered) {
  // With key-ups not offered, the hook never shows this release to the program.
  Ctrl(true);
  Ctrl(false);
  Sim().clock.Spend(1000);
  EXPECT_EQ(Sim().windowHook.Interest() & kOfferKeyUps, 0u);

  // The interest is recomputed only on this call, and the 100 ms press that follows is within the
  // 300 ms window.
  Program().settings.TvUseKeyClick = 1;
  UpdateHookInterest(Program());
  Ctrl(true);
  Sim().clock.Spend(100);
  Ctrl(false);
  scenario_.Run(1);

  EXPECT_EQ(static_cast<sim::SimComponent&>(*Program().RemoteBody).PostedCommands(),
            (std::vector<std::string>{std::string("_REDRAW\0", 8)}));
}

// Records the hook's mask while the properties dialog is in progress, then turns shakes on as the
// dialog's result.
class SettingsParts : public SubsystemWindows {
 public:
  std::uint32_t interestDuringDialog = kOfferAll;
  sim::SimWindowHook* hook = nullptr;
  void OpenProperties(App& app, int) override {
    interestDuringDialog = hook->Interest();
    app.settings.TvUseMouseGesture = 1;  // as the dialog's OK takes it
  }
};

// Clicking the Properties tool runs the dialog with nothing offered. Once it returns, the new
// shakes setting adds buttons and moves to the mask, matching the table's "shakes" row.
TEST(HookInterestScenarioTest, NothingIsOfferedWhileADialogIsOpenAndItsSettingsCountAfterwards) {
  SettingsParts parts;
  testing::CadScenario scenario(parts);
  ASSERT_TRUE(scenario.StartProgram());
  parts.hook = &scenario.Sim().windowHook;
  EXPECT_EQ(parts.hook->Interest(), kAlways) << "as loaded";

  OnMainToolClick(scenario.Program(),
                  *scenario.Program().actMain.GetBand("PopTray").FindTool("Properties"));

  EXPECT_EQ(parts.interestDuringDialog, 0u);
  EXPECT_EQ(parts.hook->Interest(), kAlways | kOfferButtons | kOfferMouseMoves);
}

}  // namespace
}  // namespace tolvane
