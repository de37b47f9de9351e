// The program's message boxes on the real windows: with no window of the program open, a box
// stands in front of the CAD and gives it the keyboard back; in a modal window, the box is owned
// by it, and the windows the modal loop disabled stay disabled while the focus returns.
#include <gtest/gtest.h>

#include "win32/windows_api.h"

#include "platform/ui.h"
#include "tests/win32/foreign_window.h"
#include "tests/win32/message_box_watch.h"
#include "tests/win32/message_pump.h"
#include "tests/win32/when_shown.h"
#include "win32/input_box_window.h"
#include "win32/main_window.h"
#include "win32/win_ui.h"

namespace tolvane {
namespace {

TEST(WinUi, WithNoWindowOfTheProgramOpenTheBoxStandsInFrontOfTheCadAndGivesItTheKeyboardBack) {
  MainWindow mainWindow([] {});  // hidden, as while the command box is closed
  test::ForeignWindowInFront cad;
  ASSERT_TRUE(test::PumpUntil([&] { return GetForegroundWindow() == cad.Handle(); }, 5000));
  WinUi ui;
  test::MessageBoxWatch watch({{"画層を削除しますか？", "いいえ"}});

  EXPECT_EQ(ui.MessageBox("画層を削除しますか？", "Tolvane", mb::kQuestion | mb::kYesNo), mb::kNo);

  std::vector<test::SeenBox> seen = watch.Seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, "Tolvane");
  EXPECT_EQ(seen[0].buttons, (std::vector<std::string>{"はい", "いいえ"}));
  EXPECT_TRUE(test::OwnedAndOnTop(seen[0], nullptr));
  EXPECT_TRUE(test::PumpUntil([&] { return GetForegroundWindow() == cad.Handle(); }, 5000));
}

// A box asked while a modal window is open: owned by it, not by the command box the modal loop
// disabled, which stays disabled after the box; the focus returns to the modal window's box.
TEST(WinUi, ABoxInAModalWindowIsOwnedByItAndLeavesWhatTheModalLoopDisabled) {
  MainWindow commandBox([] {});
  commandBox.Show();
  WinUi ui;
  InputBoxWindow input("グループ名を入力して下さい。", "グループ名編集", "グループ1");
  test::MessageBoxWatch watch({{"よろしいですか？", "OK"}});
  int answer = 0;
  HWND focusBefore = nullptr;
  HWND focusAfter = nullptr;
  bool commandBoxEnabled = true;
  bool inputEnabled = false;
  {
    test::WhenShown steps({{L"Tolvane.InputBox", [&](HWND window) {
                              focusBefore = GetFocus();
                              answer = ui.MessageBox("よろしいですか？", "Tolvane",
                                                     mb::kQuestion | mb::kOkCancel);
                              focusAfter = GetFocus();
                              commandBoxEnabled = IsWindowEnabled(commandBox.Handle()) != FALSE;
                              inputEnabled = IsWindowEnabled(window) != FALSE;
                              PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                            }}});
    input.Ask(nullptr);
    EXPECT_TRUE(test::WhenShown::Done());
  }
  EXPECT_EQ(answer, mb::kOk);
  std::vector<test::SeenBox> seen = watch.Seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(test::OwnedAndOnTop(seen[0], input.Handle()));
  EXPECT_TRUE(seen[0].topmost);
  EXPECT_FALSE(commandBoxEnabled);
  EXPECT_TRUE(inputEnabled);
  ASSERT_NE(focusBefore, nullptr);
  EXPECT_EQ(GetParent(focusBefore), input.Handle());
  EXPECT_EQ(focusAfter, focusBefore);
  EXPECT_TRUE(IsWindowEnabled(commandBox.Handle()));
}

}  // namespace
}  // namespace tolvane
