// The windows of the keyboard side bound to the core: the command box and the key-map learning.
#include <gtest/gtest.h>

#include <algorithm>

#include "cadlink/posting.h"
#include "core/app.h"
#include "input/command_box.h"
#include "input/hook_dispatch.h"
#include "tables/popup_timer.h"
#include "tests/win32/fake_component.h"
#include "tests/win32/hook_target_process.h"
#include "tests/win32/message_pump.h"
#include "tests/win32/temp_folder.h"
#include "win32/hook/hook_protocol.h"
#include "win32/win_host.h"
#include "win32/dispatch.h"
#include "win32/key_map_window.h"
#include "win32/main_window.h"
#include "win32/win_remote_body.h"

namespace tolvane {
namespace {

class InputWindowsTest : public ::testing::Test {
 protected:
  InputWindowsTest() : app_(windows_.host, subsystemWindows_) {
    app_.LocalIniPath = folder_.Path() + "LocalSettings.ini";
    app_.AppTitle = "Tolvane";
  }

  testing::TempFolder folder_;
  WinHost windows_;
  SubsystemWindows subsystemWindows_;
  App app_;
};

TEST_F(InputWindowsTest, TheKeyMapWindowWritesThePressedKeyIntoItsStepsRow) {
  KeyMapWindow window(app_);
  LPARAM minus = 1 | (12 << 16);
  SendMessageW(window.Handle(), WM_KEYDOWN, VK_OEM_MINUS, minus);
  std::string row;
  app_.ini.ReadIni("KeyMap", "SC_MINUS", row, app_.LocalIniPath);
  EXPECT_EQ(row.substr(0, 7), "12|189|") << row;
  EXPECT_EQ(window.Learning().Step(), 1);
}

// Alt+F4 closes the learning window; a modifier alone or a key held down is no answer.
TEST_F(InputWindowsTest, TheKeyMapWindowClosesOnAltF4AndIgnoresModifiersAndRepeats) {
  KeyMapWindow window(app_);
  constexpr LPARAM kRepeat = 1 << 30;
  constexpr LPARAM kAlt = 1 << 29;
  for (int step = 0; step < KeyMapLearning::kFirstNumericPadStep; ++step) {
    SendMessageW(window.Handle(), WM_KEYDOWN, VK_OEM_MINUS, 1 | (12 << 16));
  }
  SendMessageW(window.Handle(), WM_KEYDOWN, VK_SHIFT, 1 | (0x2A << 16));
  SendMessageW(window.Handle(), WM_KEYDOWN, VK_CONTROL, 1 | (0x1D << 16));
  SendMessageW(window.Handle(), WM_SYSKEYDOWN, VK_MENU, 1 | (0x38 << 16) | kAlt);
  SendMessageW(window.Handle(), WM_KEYDOWN, VK_OEM_MINUS, 1 | (12 << 16) | kRepeat);
  EXPECT_EQ(window.Learning().Step(), KeyMapLearning::kFirstNumericPadStep);

  SendMessageW(window.Handle(), WM_SYSKEYDOWN, VK_F4, 1 | (0x3E << 16) | kAlt);
  test::PumpFor(300);
  // Closed at the first numeric-pad step: the pad is recorded as absent.
  std::string row;
  app_.ini.ReadIni("KeyMap", "SC_NUM0", row, app_.LocalIniPath);
  EXPECT_EQ(row, "0|0|");
  EXPECT_EQ(window.Learning().Step(), KeyMapLearning::kFirstNumericPadStep);
}

// Keys as the user types them. Alt tapped alone would put the window into its menu, which would
// then take the next key: that key must still be learnt.
TEST_F(InputWindowsTest, TheKeyMapWindowLearnsTheKeyPressedAfterAnAltTap) {
  KeyMapWindow window(app_);
  SetForegroundWindow(window.Handle());
  SetFocus(window.Handle());
  test::PumpFor(100);
  if (GetForegroundWindow() != window.Handle()) GTEST_SKIP() << "the window did not get the focus";
  auto key = [](WORD virtualKey, bool up) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
  };
  // Escape last, so that a menu that took the minus key is left again and the test goes on.
  INPUT keys[] = {key(VK_MENU, false),      key(VK_MENU, true),   key(VK_OEM_MINUS, false),
                  key(VK_OEM_MINUS, true), key(VK_ESCAPE, false), key(VK_ESCAPE, true)};
  ASSERT_EQ(SendInput(6, keys, sizeof(INPUT)), 6u);
  test::PumpFor(300);
  std::string row;
  app_.ini.ReadIni("KeyMap", "SC_MINUS", row, app_.LocalIniPath);
  EXPECT_EQ(row.substr(0, 7), "12|189|") << row;
}

// A surge key whose answer takes longer than the hook waits (a slow component): the CAD has the
// key by then, and its command must not follow it. hook_target.exe stands in for the CAD.
TEST_F(InputWindowsTest, AKeyAnsweredPastTheHooksTimeOutIsNotReplacedAsWell) {
  testing::FakeComponent component;
  app_.RemoteBody = std::make_unique<WinRemoteBody>(DispatchObject(&component));
  test::HookTargetProcess cad;
  component.results["MainWindowHandle"] =
      ComVariant::Long(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(cad.Window())));
  component.outTexts["acGetPrompt"] = "ｺﾏﾝﾄﾞ: ";
  app_.settings.TvUseSurgeKey = 1;
  constexpr int kRowL = 11 + ('L' - 'A');
  app_.surgeKeys[kRowL - 1][0] = "_LINE ";
  KeyMapEntry& entryL = app_.keyMap[10 + ('L' - 'A')];
  entryL.MatchCode = entryL.VirtualKey = 'L';
  entryL.Plain = entryL.Shifted = "L";
  entryL.SurgeRow = kRowL;
  CreatePostingTimers(app_);
  CreatePopupTimer(app_);
  DWORD answerTakes = 0;
  windows_.windowHook.SwitchOn(cad.ThreadId(), [&](HookMessage& message) {
    if (message.wParam == 'L') Sleep(answerTakes);
    OnHookMessage(app_, message);
  });
  auto posted = [&] {
    return std::count_if(component.calls.begin(), component.calls.end(),
                         [](const testing::RecordedCall& call) {
                           return call.member == "acPostCommand";
                         });
  };

  for (DWORD takes : {DWORD{0}, DWORD{hook::kOfferTimeOutMs + 150}}) {
    SCOPED_TRACE(takes);
    answerTakes = takes;
    component.calls.clear();
    cad.ForgetArrivals();
    cad.Post(WM_KEYDOWN, 'L', 1 | (0x26 << 16));
    cad.Post(WM_KEYUP, 'Z');
    ASSERT_TRUE(cad.WaitForArrival(WM_KEYUP, 'Z'));
    test::PumpFor(200);  // the posting timer's time
    bool keyArrived = cad.ArrivalOf(WM_KEYDOWN, 'L').has_value();
    EXPECT_EQ(keyArrived, takes != 0);
    EXPECT_EQ(posted(), keyArrived ? 0 : 1) << "the key or its command, never both";
  }
  windows_.windowHook.SwitchOff();
}

TEST_F(InputWindowsTest, TheCommandBoxOpensAtTheCursorAndRunsAUniqueMatch) {
  testing::FakeComponent component;
  app_.RemoteBody = std::make_unique<WinRemoteBody>(DispatchObject(&component));
  MainWindow box([] {});
  box.SetEvents({[&] { OnCommandTextChanged(app_); },
                 [&](int key) { return OnCommandBoxKey(app_, key); },
                 [&] { OnCommandListDoubleClick(app_); }});
  app_.commandBox = &box;
  app_.TwipsPerPixelX = windows_.desktop.TwipsPerPixelX();
  app_.TwipsPerPixelY = windows_.desktop.TwipsPerPixelY();
  app_.shortCommands = {{"L", "_LINE ", "線分"}, {"LA", "_LAYER ", "画層"}};
  FillCommandList(app_);
  ASSERT_EQ(box.ItemCount(), 2);
  EXPECT_EQ(box.ItemText(0), "L 線分");

  SetCursorPos(400, 300);
  OpenCommandBox(app_, "L");
  ASSERT_TRUE(IsWindowVisible(box.Handle()));
  RECT placed = {};
  GetWindowRect(box.Handle(), &placed);
  POINT cursor = {};
  GetCursorPos(&cursor);
  EXPECT_TRUE(PtInRect(&placed, cursor));
  EXPECT_EQ(box.Text(), "L");

  HWND text = FindWindowExW(box.Handle(), nullptr, L"EDIT", nullptr);
  SetWindowTextW(text, L"LA");  // as typing the second letter does
  EXPECT_FALSE(IsWindowVisible(box.Handle()));
  EXPECT_EQ(box.Text(), "");
  ASSERT_FALSE(component.calls.empty());
  EXPECT_EQ(component.calls.back(),
            (testing::RecordedCall{"acPostCommand", {std::string("\"_LAYER\0\"", 9)}}));
}

}  // namespace
}  // namespace tolvane
