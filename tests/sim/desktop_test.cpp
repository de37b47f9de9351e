// The simulated desktop delivers the CAD's input as the system does: through the thread's hook
// first, with the right to swallow or change it, then to the CAD.
#include <gtest/gtest.h>

#include "common/cad_scenario.h"

namespace tolvane::sim {
namespace {

// Fixture: each test starts with the simulated CAD running and reaches the simulated host through
// Sim().
class DesktopTest : public ::testing::Test {
 protected:
  DesktopTest() { scenario_.StartCad(); }

  SimHost& Sim() { return scenario_.Sim(); }

  testing::CadScenario scenario_;
};

// The CAD's main window holds an MDIClient child. The view is a grandchild of that client, and the
// text window is a separate live window.
TEST_F(DesktopTest, TheCadsWindowsFormTheTreeTheProgramTestsFor) {
  SimDesktop& desktop = Sim().desktop;
  WindowHandle main = Sim().cad.MainWindow();
  WindowHandle mdi = desktop.FindChild(main, "MDIClient");
  ASSERT_NE(mdi, 0u);
  WindowHandle view = Sim().cad.View();
  EXPECT_EQ(desktop.Parent(desktop.Parent(view)), mdi);
  EXPECT_EQ(desktop.Parent(mdi), main);
  EXPECT_TRUE(desktop.IsWindow(Sim().cad.TextWindow()));
}

// The hook runs before the CAD for messages 256 and 257. Setting message to 0 swallows the X
// key-down, and rewriting wParam turns Y into L, so "xy" types only "l". After SwitchOff the hook
// is no longer called, so seen stays at four.
TEST_F(DesktopTest, TheHookSeesKeysFirstAndMaySwallowOrChangeThem) {
  std::vector<std::uint32_t> seen;
  Sim().windowHook.SwitchOn(SimCadProcess::kThreadId, [&](HookMessage& message) {
    seen.push_back(message.message);
    if (message.message == 256 && message.wParam == 'X') message.message = 0;
    if (message.message == 256 && message.wParam == 'Y') message.wParam = 'L';
  });
  scenario_.TypeKeys("xy");
  EXPECT_EQ(scenario_.CommandLine(), "ｺﾏﾝﾄﾞ: l");
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{256, 257, 256, 257}));
  Sim().windowHook.SwitchOff();
  scenario_.TypeKeys("x");
  EXPECT_EQ(scenario_.CommandLine(), "ｺﾏﾝﾄﾞ: lx");
  EXPECT_EQ(seen.size(), 4u);
}

// A posted message waits in the queue: the hook has seen nothing until Run(1) lets the CAD's loop
// take it. The hook then records wParam 257 and clears bit 256 before the CAD gets it, and the
// click picks LINE's first point.
TEST_F(DesktopTest, PostedMessagesPassTheHookWhenTheProgramIsBackInItsLoop) {
  std::vector<std::uintptr_t> wParams;
  Sim().windowHook.SwitchOn(SimCadProcess::kThreadId, [&](HookMessage& message) {
    wParams.push_back(message.wParam);
    message.wParam &= ~std::uintptr_t{256};
  });
  Sim().cad.Cad().Post("LINE ");
  Point corner = Sim().cad.ToClient({100, 200});
  Sim().desktop.PostMessage(Sim().cad.View(), 513, 257, testing::CadScenario::PackPoint(corner));
  EXPECT_TRUE(wParams.empty());
  scenario_.Run(1);
  EXPECT_EQ(wParams, std::vector<std::uintptr_t>{257});
  EXPECT_NE(Sim().cad.Cad().Prompt().find("次の点を指定"), std::string::npos);
}

// A window created on the CAD's thread under a parent titled "Zodav…" is hooked like the CAD's
// own. One key-down passes the hook once and still reaches the command line.
TEST_F(DesktopTest, AnAddOnWindowOfTheCadsThreadIsHookedToo) {
  WindowHandle zodav = Sim().cad.AddZodavWindow();
  SimDesktop& desktop = Sim().desktop;
  EXPECT_EQ(desktop.Title(desktop.Parent(zodav)).substr(0, 5), "Zodav");
  int hooked = 0;
  Sim().windowHook.SwitchOn(SimCadProcess::kThreadId, [&](HookMessage&) { ++hooked; });
  const SimKey& key = *KeyByVirtualKey('L');
  desktop.Input({zodav, 256, 'L', KeyLParam(key, false)});
  EXPECT_EQ(hooked, 1);
  EXPECT_EQ(scenario_.CommandLine(), "ｺﾏﾝﾄﾞ: l");
}

// Virtual keys 0xBF and 0x6F share a scan code, and the names tell them apart. Mapping the shared
// scan code back gives 0xBF. A double quote needs Shift with '2', as on a Japanese layout.
TEST_F(DesktopTest, KeysAreNamedAsOnAJapaneseKeyboard) {
  SimDesktop& desktop = Sim().desktop;
  const SimKey* slash = KeyByVirtualKey(0xBF);
  const SimKey* padSlash = KeyByVirtualKey(0x6F);
  ASSERT_TRUE(slash && padSlash);
  EXPECT_EQ(slash->scanCode, padSlash->scanCode);
  EXPECT_EQ(desktop.KeyNameText(KeyLParam(*slash, false), 64), "/");
  EXPECT_EQ(desktop.KeyNameText(KeyLParam(*padSlash, false), 64), "Num /");
  EXPECT_EQ(desktop.ScanCodeToVirtualKey(padSlash->scanCode), 0xBF);
  EXPECT_EQ(desktop.ScanCodeToVirtualKey(0x26), 'L');
  bool shift = false;
  EXPECT_EQ(KeyByCharacter("\"", shift)->virtualKey, '2');
  EXPECT_TRUE(shift);
  EXPECT_EQ(KeyByCharacter("_", shift)->scanCode, 0x73);
}

// A hook that rewrites every key-down to 229 keeps the character from reaching the CAD, so the
// command line is unchanged.
TEST_F(DesktopTest, AnInputMethodKeepsTheKeyFromTheCad) {
  Sim().windowHook.SwitchOn(SimCadProcess::kThreadId, [&](HookMessage& message) {
    if (message.message == 256) message.wParam = 229;
  });
  scenario_.TypeKeys("l");
  EXPECT_EQ(scenario_.CommandLine(), "ｺﾏﾝﾄﾞ: ");
}

// The watcher's callback runs once, during CloseCad itself, and the old main handle is no longer a
// window.
TEST_F(DesktopTest, ClosingTheCadIsReportedAtOnce) {
  int reported = 0;
  Sim().cadWindowWatch.Watch(Sim().cad.MainWindow(), [&] { ++reported; });
  WindowHandle main = Sim().cad.MainWindow();
  scenario_.CloseCad();
  EXPECT_EQ(reported, 1);
  EXPECT_FALSE(Sim().desktop.IsWindow(main));
}

// Two clicks pick LINE's two points and the blank ends the command. The tolerance of 2 allows for
// rounding between the screen point and the drawing point.
TEST_F(DesktopTest, ClicksPickPointsInTheView) {
  Sim().cad.Cad().Post("LINE ");
  scenario_.ClickAt({100, 100});
  scenario_.ClickAt({400, 300});
  Sim().cad.Cad().Post(" ");
  ASSERT_EQ(Sim().cad.Cad().Objects().size(), 1u);
  const CadObject& line = Sim().cad.Cad().Objects()[0];
  EXPECT_NEAR(line.points[0].x, 100, 2);
  EXPECT_NEAR(line.points[1].y, 300, 2);
}

// Point cases: the primary monitor ends before x=1280, so (1279,1023) is primary and (1280,0) is
// second. Points on no monitor go to the nearest one. Window cases: x 1000–1600 has 280 wide on
// primary and 320 on second, so it gets second; x 1000–1500 has 280 against 220, so it gets
// primary. A window on no monitor goes to the nearest, and a destroyed window gets primary.
TEST_F(DesktopTest, AWorkAreaIsTheMonitorsThatHoldsThePointOrMostOfTheWindowElseTheNearest) {
  SimDesktop& desktop = Sim().desktop;
  const Rect primary = kPrimaryMonitor.workArea;
  const Rect second = kSecondMonitor.workArea;
  EXPECT_EQ(desktop.WorkAreaAt({5000, 5000}), primary);  // one monitor until a test sets others
  desktop.SetMonitors({kPrimaryMonitor, kSecondMonitor});
  struct PointCase {
    Point point;
    Rect work;
  };
  for (const PointCase& each : {PointCase{{1279, 1023}, primary}, PointCase{{1280, 0}, second},
                                PointCase{{9000, 500}, second}, PointCase{{-500, 2000}, primary},
                                PointCase{{1500, 1070}, second}}) {
    SCOPED_TRACE(::testing::Message() << each.point.x << "," << each.point.y);
    EXPECT_EQ(desktop.WorkAreaAt(each.point), each.work);
  }
  WindowHandle window = desktop.CreateWindow({});
  struct WindowCase {
    Rect rect;
    Rect work;
  };
  for (const WindowCase& each : {WindowCase{{1000, 0, 1600, 400}, second},
                                 WindowCase{{1000, 0, 1500, 400}, primary},
                                 WindowCase{{4000, 2000, 4100, 2100}, second}}) {
    SCOPED_TRACE(::testing::Message() << each.rect.left << "," << each.rect.right);
    desktop.MoveWindow(window, each.rect);
    EXPECT_EQ(desktop.WorkAreaOf(window), each.work);
  }
  desktop.DestroyWindow(window);
  EXPECT_EQ(desktop.WorkAreaOf(window), primary);
  EXPECT_EQ(desktop.ScreenRect(), kPrimaryMonitor.screen);
}

}  // namespace
}  // namespace tolvane::sim
