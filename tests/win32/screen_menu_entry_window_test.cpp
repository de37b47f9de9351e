// The screen menu entry dialog bound to its line: its controls show the line, OK writes them back
// and Cancel leaves the line as it was.
#include <gtest/gtest.h>

#include "core/app.h"
#include "tests/win32/temp_folder.h"
#include "toolbox/screen_menu.h"
#include "win32/screen_menu_entry_window.h"
#include "win32/wide_text.h"
#include "win32/win_host.h"

namespace tolvane {
namespace {

// Reads at most 511 characters into a zeroed buffer, so a window whose text can't be read gives
// L"".
std::wstring Text(HWND window) {
  wchar_t text[512] = {};
  GetWindowTextW(window, text, 512);
  return text;
}

// Group-box frames are of class BUTTON too, so this finds the frames at 57 as well as the push
// buttons and check boxes, always among direct children only.
HWND Button(HWND dialog, const wchar_t* caption) {
  return FindWindowExW(dialog, nullptr, L"BUTTON", caption);
}

// Sends the notification a click would send to the parent, so the dialog's command handling has
// run by the time this returns and its effects can be checked on the next line.
void Click(HWND dialog, HWND button) {
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
               reinterpret_cast<LPARAM>(button));
}

std::wstring ComboEntry(HWND combo, int index) {
  wchar_t text[64] = {};
  SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
  return text;
}

TEST(ScreenMenuEntryWindow, ShowsTheLineAndWritesItBackOnOkOnly) {
  testing::TempFolder folder;
  WinHost windows;
  SubsystemWindows subsystemWindows;
  App app(windows.host, subsystemWindows);
  app.CommonFolder = folder.Path();
  GridModel grid = ScreenMenu::InitialGrid();
  grid.SetColumns(4);
  // The page counter starts at 1, so the three page names fill columns 1 to 3 of row 0. Column 2,
  // 寸法, is the page of the line under test.
  for (int page = 1; const char* name : {"メニュー1", "寸法", "作図"}) {
    grid.SetText(0, page++, name);
  }
  grid.SetText(4, 2, "寸法");
  grid.Cell(4, 2).bold = true;
  // The full-width ｜ inside the command keeps it one field of the |-separated line. The edit shows
  // it as a plain | (77), and OK turns the typed "LINE|" back into "LINE｜" (109).
  grid.SetData(4, 2, "DIMLINEAR｜X|0||作図|1|1");

  // The same grid serves both passes. Cancel runs first, so the OK pass still starts from the
  // unchanged line that the checks at 76-90 expect.
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "キャンセル");
    ScreenMenuEntryWindow dialog(app, grid, 4, 2);
    HWND window = dialog.Handle();
    EXPECT_EQ(Text(window), L"スクリーンメニュー編集");
    for (const wchar_t* frame : {L"コマンド名", L"コマンド内容", L"ジャンプ先"}) {
      EXPECT_NE(Button(window, frame), nullptr) << frame;
    }
    // Each later edit is searched after the previous one, so these five depend on the dialog
    // creating its edits in this order.
    HWND name = FindWindowExW(window, nullptr, L"EDIT", nullptr);
    HWND command = FindWindowExW(window, name, L"EDIT", nullptr);
    HWND commandHelp = FindWindowExW(window, command, L"EDIT", nullptr);
    HWND fileName = FindWindowExW(window, commandHelp, L"EDIT", nullptr);
    HWND fileHelp = FindWindowExW(window, fileName, L"EDIT", nullptr);
    HWND jump = FindWindowExW(window, nullptr, L"COMBOBOX", nullptr);
    HWND heading = Button(window, L"見出し文字にする");
    HWND sendCommand = Button(window, L"下記のコマンドを送信する");
    HWND runFile =
        Button(window, L"下記の登録ファイルを実行する（関連付けられたアプリケーションで開く）");
    HWND autoReturn = Button(window, L"コマンド終了時に自動的に元のグループに戻す");
    HWND browse = Button(window, L"参照");
    HWND okButton = Button(window, L"OK");
    ASSERT_NE(fileHelp, nullptr);
    ASSERT_NE(Button(window, L"VBSを編集するアプリを変更"), nullptr);

    EXPECT_EQ(Text(name), L"寸法");
    EXPECT_EQ(Text(command), L"DIMLINEAR|X");
    EXPECT_EQ(Text(fileName), L"");
    EXPECT_TRUE(Text(commandHelp).starts_with(L"※DIESELマクロは使用出来ません。"));
    // The help text names the common folder set at 42.
    EXPECT_TRUE(Text(fileHelp).ends_with(Utf8ToWide(folder.Path()) + L"」に格納されています。"));
    EXPECT_EQ(SendMessageW(heading, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(sendCommand, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(autoReturn, BM_GETCHECK, 0, 0), BST_CHECKED);
    // The line's own page, 寸法, is left out of the list. Index 2 is therefore 作図, the jump target
    // stored in the line's data.
    ASSERT_EQ(SendMessageW(jump, CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(ComboEntry(jump, 0), L"なし");
    EXPECT_EQ(ComboEntry(jump, 1), L"メニュー1");
    EXPECT_EQ(ComboEntry(jump, 2), L"作図");
    EXPECT_EQ(SendMessageW(jump, CB_GETCURSEL, 0, 0), 2);
    EXPECT_FALSE(IsWindowEnabled(browse));
    EXPECT_TRUE(IsWindowEnabled(okButton));

    // A name of blanks only disables OK. A leading blank is kept, as the written text " 寸法線" at
    // 107 shows.
    SetWindowTextW(name, L"  ");
    EXPECT_FALSE(IsWindowEnabled(okButton));
    SetWindowTextW(name, L" 寸法線");
    EXPECT_TRUE(IsWindowEnabled(okButton));
    // The two actions exclude each other: choosing the file unchecks the command choice, and
    // Browse is enabled only while the file is chosen.
    Click(window, runFile);
    EXPECT_TRUE(IsWindowEnabled(browse));
    EXPECT_EQ(SendMessageW(sendCommand, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    Click(window, sendCommand);
    EXPECT_FALSE(IsWindowEnabled(browse));
    SetWindowTextW(command, L"LINE|");
    SendMessageW(heading, BM_SETCHECK, BST_UNCHECKED, 0);
    SendMessageW(jump, CB_SETCURSEL, 1, 0);
    Click(window, ok ? okButton : Button(window, L"キャンセル"));

    EXPECT_EQ(dialog.Result(), ok ? IDOK : IDCANCEL);
    EXPECT_EQ(grid.Text(4, 2), ok ? " 寸法線" : "寸法");
    EXPECT_EQ(grid.Cell(4, 2).bold, !ok);
    EXPECT_EQ(grid.Data(4, 2), ok ? "LINE｜|0||メニュー1|1|0" : "DIMLINEAR｜X|0||作図|1|1");
  }
}

}  // namespace
}  // namespace tolvane
