// The table editors and the entry edit dialog on Windows: each editor opens from its tray tool
// with its caption, header and table; the entry dialog binds its boxes, writes back on OK only and
// moves on with Enter; an edit in an editor goes through the entry dialog and is stored.
#include <gtest/gtest.h>

#include "win32/windows_api.h"

#include <commctrl.h>

#include <cstdlib>

#include "base/codepage.h"
#include "core/app.h"
#include "core/startup.h"
#include "core/tool_click.h"
#include "tables/popup_menu.h"
#include "tests/common/fake_command_box.h"
#include "tests/win32/foreign_window.h"
#include "tests/win32/message_box_watch.h"
#include "tests/win32/message_pump.h"
#include "tests/win32/screenshot.h"
#include "tests/win32/temp_folder.h"
#include "tests/win32/when_shown.h"
#include "win32/key_edit_window.h"
#include "win32/main_window.h"
#include "win32/table_editor_windows.h"
#include "win32/toolbox_window.h"
#include "win32/wide_text.h"
#include "win32/win_host.h"
#include "win32/win_subsystem_windows.h"

namespace tolvane {
namespace {

using test::WhenShown;

// Written to CommonSettings.ini in CP932 before anything loads it. The editors show a trailing
// underscore as a blank: "_ZOOM_" is expected as "_ZOOM ". The empty entry 03 is skipped, so the
// short-command editor lists 2 rows. The leading "0" or "1" of each InCommand entry is the popup
// row's check.
constexpr char kSettings[] =
    "[Key1]\r\n0=_ZOOM_\r\nA=_ARC_\r\n[Key2]\r\nA=_ALL_\r\n"
    "[ShortCmd]\r\n01=L|_LINE_|線分\r\n02=C|_CIRCLE_|円\r\n03=\r\n"
    "[InCommand]\r\n01=0|線分|_LINE_\r\n02=1|移動|_MOVE_\r\n";

// Reads at most 255 characters, which is enough for every caption compared here.
std::wstring Text(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

// What a grid shows: the header captions and every row's texts.
struct GridTexts {
  std::vector<std::wstring> header;
  std::vector<std::vector<std::wstring>> rows;
};

// The column count comes from the list view's header control. Header captions are read up to 63
// characters and cell texts up to 255; longer texts come back cut.
GridTexts ReadGrid(HWND list) {
  GridTexts grid;
  HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  int columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
  for (int column = 0; column < columns; ++column) {
    wchar_t text[64] = {};
    LVCOLUMNW info = {};
    info.mask = LVCF_TEXT;
    info.pszText = text;
    info.cchTextMax = 64;
    SendMessageW(list, LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(&info));
    grid.header.push_back(text);
  }
  int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  for (int row = 0; row < rows; ++row) {
    std::vector<std::wstring>& texts = grid.rows.emplace_back();
    for (int column = 0; column < columns; ++column) {
      wchar_t text[256] = {};
      LVITEMW item = {};
      item.iSubItem = column;
      item.pszText = text;
      item.cchTextMax = 256;
      SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
      texts.push_back(text);
    }
  }
  return grid;
}

// With list-view checkboxes, state image 2 means checked and 1 means unchecked. The mask keeps
// only those bits, so selection or focus bits do not disturb the comparison.
bool RowChecked(HWND list, int row) {
  UINT state = static_cast<UINT>(SendMessageW(list, LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK));
  return state == INDEXTOSTATEIMAGEMASK(2);
}

// Sends WM_COMMAND the way a control notifies its parent, with the control's handle in lParam.
// Because SendMessageW waits for the handler, anything the handler does, including a modal message
// box, is over when this returns.
void Command(HWND dialog, int id, int notification = BN_CLICKED) {
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, notification),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// Looks only among the dialog's direct children and needs the exact caption; it returns null if
// none matches.
HWND Button(HWND dialog, const wchar_t* caption) {
  return FindWindowExW(dialog, nullptr, L"BUTTON", caption);
}

// The three boxes of frmKey in their order.
std::vector<HWND> Boxes(HWND dialog) {
  // Walks the EDIT children in their window order, which the tests take to be key, command and
  // description.
  std::vector<HWND> boxes;
  for (HWND box = FindWindowExW(dialog, nullptr, L"EDIT", nullptr); box;
       box = FindWindowExW(dialog, box, L"EDIT", nullptr)) {
    boxes.push_back(box);
  }
  return boxes;
}

// Posted rather than sent, so the key is handled later by the window's own loop and not re-entered
// from inside a WhenShown callback. Only WM_KEYDOWN goes out, with no WM_CHAR.
void PressKey(HWND window, WPARAM key) { PostMessageW(window, WM_KEYDOWN, key, 0); }

class TableEditorsWindowTest : public ::testing::Test {
 protected:
  // The settings file must be written before LoadSurgeKeys and LoadShortCommands, because both
  // read it through app_.ini, which already points at that path.
  TableEditorsWindowTest() : app_(windows_.host, subsystemWindows_) {
    app_.AppTitle = "Tolvane";
    app_.CommonIniPath = folder_.Path() + "CommonSettings.ini";
    app_.CommonFolder = folder_.Path();
    app_.SmenuFilePath = folder_.Path() + "Smenu.bin";
    app_.ini.SetCommonIniPath(app_.CommonIniPath);
    app_.commandBox = &commandBox_;
    windows_.files.WriteBytes(app_.CommonIniPath, Utf8ToCp932(kSettings));
    app_.surgeKeys = LoadSurgeKeys(app_.ini);
    app_.shortCommands = LoadShortCommands(app_.ini);
  }

  // Reads through the same ini object the editors write through, so it sees what they stored.
  std::string Stored(const std::string& section, const std::string& key) {
    std::string value;
    app_.ini.ReadIni(section, key, value);
    return value;
  }

  // Members are built in this order: the folder exists before app_ needs its path, and windows_
  // and subsystemWindows_ exist before app_ takes them in its constructor. They are destroyed in
  // reverse, so the folder and its files go last.
  testing::TempFolder folder_;
  WinHost windows_;
  WinSubsystemWindows subsystemWindows_;
  App app_;
  testing::FakeCommandBox commandBox_;
};

TEST_F(TableEditorsWindowTest, EachTrayToolOpensItsEditorWithItsCaptionHeaderAndTable) {
  struct Case {
    const char* tool;
    const wchar_t* className;
    const wchar_t* caption;
    std::vector<std::wstring> header;
    size_t rows;
    std::vector<std::wstring> firstRow;
  };
  // Popup row 0 comes from "0|線分|_LINE_", so its first cell is empty. Row 1 comes from
  // "1|移動|_MOVE_" and is the one expected checked.
  const Case cases[] = {
      {"SurgeKey",
       L"Tolvane.frmSurgeKey",
       L"サージキー編集",
       {L"キー", L"コマンド待ち中", L"図形選択中", L"座標指示中", L"寸法記入中"},
       36,
       {L"0", L"_ZOOM ", L"", L"", L""}},
      {"ShortCmd",
       L"Tolvane.frmShortCmd",
       L"短縮コマンド編集",
       {L"キー", L"コマンド", L"説明"},
       2,
       {L"C", L"_CIRCLE ", L"円"}},
      {"Popup",
       L"Tolvane.frmPopMenu",
       L"ポップアップメニュー編集",
       {L"開始線", L"メニュー名", L"コマンド"},
       2,
       {L"", L"線分", L"_LINE "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    std::wstring caption;
    GridTexts grid;
    bool secondChecked = false;
    RECT bounds = {};
    {
      // The callback reads everything while the editor is up and then posts WM_CLOSE, so the
      // editor ends through its own closing step. The block scope ends each WhenShown before the
      // next case.
      WhenShown close({{c.className, [&](HWND window) {
                          caption = Text(window);
                          GetWindowRect(window, &bounds);
                          HWND list = FindWindowExW(window, nullptr, WC_LISTVIEWW, nullptr);
                          grid = ReadGrid(list);
                          secondChecked = RowChecked(list, 1);
                          PostMessageW(window, WM_CLOSE, 0, 0);
                        }}});
      Tool tool;
      tool.name = c.tool;
      // Returns only once the editor has closed; DialogBusy is checked afterwards to show that it
      // was cleared.
      OnMainToolClick(app_, tool);
      EXPECT_TRUE(WhenShown::Done());
    }
    EXPECT_FALSE(app_.DialogBusy);
    EXPECT_EQ(caption, c.caption);
    EXPECT_EQ(grid.header, c.header);
    ASSERT_EQ(grid.rows.size(), c.rows);
    EXPECT_EQ(grid.rows[0], c.firstRow);
    // Only the popup editor has a checked row in its data and a fixed 800×600 outer size to check.
    if (std::string(c.tool) == "Popup") {
      EXPECT_TRUE(secondChecked);
      EXPECT_EQ(bounds.right - bounds.left, 800);
      EXPECT_EQ(bounds.bottom - bounds.top, 600);
    }
  }
  // Closing the popup editor stored its table and rebuilt the popup menu.
  EXPECT_EQ(windows_.profile.GetString("InCommand", "03", "?", 8, app_.CommonIniPath).text, "");
  // Three tools are expected from the two stored rows, and caption 1 is the second row's menu
  // name.
  const std::vector<Tool>& menu = app_.actMain.GetBand(kPopMainBand).Tools();
  ASSERT_EQ(menu.size(), 3u);
  EXPECT_EQ(menu[1].caption, "移動");
  // The command box's list was filled again after the short commands.
  EXPECT_EQ(commandBox_.items.size(), 2u);
}

// A top-level window of another program's class on this thread.
HWND MakeForeignWindow() {
  // If the class is already registered, RegisterClassW fails but the class stays usable, so
  // CreateWindowExW still works.
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"NotTolvane.TestWindow";
  RegisterClassW(&windowClass);
  return CreateWindowExW(0, windowClass.lpszClassName, L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                         0, 200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

// While an editor is open, no other window of the program takes input: a click on the toolbox or
// the command box must not change what the editor writes when it closes. Windows not of the
// program stay as they are.
TEST_F(TableEditorsWindowTest, AnOpenEditorIsModalToEveryWindowOfTheProgram) {
  ToolBoxWindow toolbox(app_);
  MainWindow commandBox([] {});
  HWND foreign = MakeForeignWindow();
  // Each flag starts opposite to its expected value, so a callback that never ran cannot pass.
  bool toolboxEnabled = true;
  bool commandBoxEnabled = true;
  bool foreignEnabled = false;
  {
    WhenShown close({{L"Tolvane.frmPopMenu", [&](HWND window) {
                        toolboxEnabled = IsWindowEnabled(toolbox.Handle()) != FALSE;
                        commandBoxEnabled = IsWindowEnabled(commandBox.Handle()) != FALSE;
                        foreignEnabled = IsWindowEnabled(foreign) != FALSE;
                        PostMessageW(window, WM_CLOSE, 0, 0);
                      }}});
    Tool tool;
    tool.name = "Popup";
    OnMainToolClick(app_, tool);
    EXPECT_TRUE(WhenShown::Done());
  }
  EXPECT_FALSE(toolboxEnabled);
  EXPECT_FALSE(commandBoxEnabled);
  EXPECT_TRUE(foreignEnabled);
  // Once the editor is gone, the program's windows must take input again.
  EXPECT_TRUE(IsWindowEnabled(toolbox.Handle()));
  EXPECT_TRUE(IsWindowEnabled(commandBox.Handle()));
  DestroyWindow(foreign);
}

// Closing an editor gives the keyboard back where it was: to the program's control that had the
// focus, or to the other program (the CAD) that was in front.
TEST_F(TableEditorsWindowTest, AClosedEditorGivesTheFocusBackWhereItWas) {
  auto openAndClose = [&](HWND& focusWhileOpen, HWND& foregroundWhileOpen) {
    WhenShown close({{L"Tolvane.frmPopMenu", [&](HWND window) {
                        focusWhileOpen = GetFocus();
                        foregroundWhileOpen = GetForegroundWindow();
                        PostMessageW(window, WM_CLOSE, 0, 0);
                      }}});
    Tool tool;
    tool.name = "Popup";
    OnMainToolClick(app_, tool);
    EXPECT_TRUE(WhenShown::Done());
  };
  HWND focusWhileOpen = nullptr;
  HWND foregroundWhileOpen = nullptr;
  {
    SCOPED_TRACE("the command box's text");
    MainWindow commandBox([] {});
    commandBox.Show();
    // Show put the focus on the command box's text control; that control is the one expected back.
    HWND text = GetFocus();
    ASSERT_NE(text, nullptr);
    openAndClose(focusWhileOpen, foregroundWhileOpen);
    // The focus must have left the text while the editor was open, or getting it back would prove
    // nothing.
    EXPECT_NE(focusWhileOpen, text);
    EXPECT_EQ(GetFocus(), text);
    EXPECT_EQ(GetForegroundWindow(), commandBox.Handle());
  }
  {
    SCOPED_TRACE("another program in front");
    test::ForeignWindowInFront cad;
    // Waits up to 5000 ms, because bringing another window to the front is not immediate.
    ASSERT_TRUE(test::PumpUntil([&] { return GetForegroundWindow() == cad.Handle(); }, 5000));
    openAndClose(focusWhileOpen, foregroundWhileOpen);
    EXPECT_NE(foregroundWhileOpen, cad.Handle());
    EXPECT_TRUE(test::PumpUntil([&] { return GetForegroundWindow() == cad.Handle(); }, 5000));
  }
}

// A deletion is confirmed over the editor, a topmost window: No keeps the entry, Yes deletes it.
TEST_F(TableEditorsWindowTest, ADeletionIsConfirmedOverTheEditor) {
  constexpr char kQuestion[] = "メニュー名「 線分 」を削除してもよろしいですか？";
  // Answers the same question twice in order: first No, then Yes.
  test::MessageBoxWatch watch({{kQuestion, "いいえ"}, {kQuestion, "はい"}});
  HWND editor = nullptr;
  size_t rowsAfterNo = 0;
  {
    WhenShown steps({{L"Tolvane.frmPopMenu", [&](HWND window) {
                        editor = window;
                        HWND list = FindWindowExW(window, nullptr, WC_LISTVIEWW, nullptr);
                        // Sent synchronously, so the No answer has been handled and the row count
                        // can be read right after. The second press gets Yes and deletes the 線分
                        // row.
                        Command(window, GetDlgCtrlID(Button(window, L"削除")));
                        rowsAfterNo = ReadGrid(list).rows.size();
                        Command(window, GetDlgCtrlID(Button(window, L"削除")));
                        PostMessageW(window, WM_CLOSE, 0, 0);
                      }}});
    Tool tool;
    tool.name = "Popup";
    OnMainToolClick(app_, tool);
    EXPECT_TRUE(WhenShown::Done());
  }
  std::vector<test::SeenBox> seen = watch.Seen();
  ASSERT_EQ(seen.size(), 2u);
  for (const test::SeenBox& box : seen) {
    EXPECT_EQ(box.buttons, (std::vector<std::string>{"はい", "いいえ"}));
    EXPECT_TRUE(box.topmost);
    EXPECT_TRUE(test::OwnedAndOnTop(box, editor));
  }
  EXPECT_EQ(rowsAfterNo, 2u);
  // The remaining row is renumbered from 01, and 02 reads empty.
  EXPECT_EQ(Stored("InCommand", "01"), "1|移動|_MOVE_");
  EXPECT_EQ(Stored("InCommand", "02"), "");
}

// The session ends (or the CAD closes under "/Q") while the popup editor is open: the editor ends
// through its own closing step and its rows reach the file before the program goes.
TEST_F(TableEditorsWindowTest, TheEndOfTheSessionStoresWhatAnOpenEditorHolds) {
  MainWindow mainWindow([&] { UnloadMainWindow(app_); });
  LRESULT mayEnd = FALSE;
  {
    WhenShown steps({{L"Tolvane.frmPopMenu", [&](HWND window) {
                        // Moving the current row down swaps the two rows. The stored order 移動 then
                        // 線分 proves that this change made it into the file.
                        Command(window, GetDlgCtrlID(Button(window, L"下へ")));
                        // A nonzero answer lets the session end. WM_ENDSESSION with TRUE then ends
                        // it without any WM_CLOSE reaching the editor.
                        mayEnd = SendMessageW(mainWindow.Handle(), WM_QUERYENDSESSION, 0, 0);
                        SendMessageW(mainWindow.Handle(), WM_ENDSESSION, TRUE, 0);
                      }}});
    Tool tool;
    tool.name = "Popup";
    OnMainToolClick(app_, tool);
    EXPECT_TRUE(WhenShown::Done());
  }
  // The program's end was posted; it is not this test's to take.
  MSG quit;
  // Drains the posted WM_QUIT so it cannot end a later message loop in the test run.
  while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
  EXPECT_TRUE(mayEnd);
  EXPECT_EQ(Stored("InCommand", "01"), "1|移動|_MOVE_");
  EXPECT_EQ(Stored("InCommand", "02"), "0|線分|_LINE_");
}

TEST_F(TableEditorsWindowTest, EnterEditsTheRowThroughTheEntryDialogAndEscStoresTheTable) {
  PopupEditorWindow window(app_);
  HWND list = window.Grid();
  std::wstring caption;
  std::vector<std::wstring> boxes;
  bool stored = false;
  {
    WhenShown steps({{L"Tolvane.frmPopMenu",
                      [&](HWND) {
                        // Checks row 0 and selects and focuses row 1, so Enter edits row 1 and the
                        // stored row 01 begins with "1".
                        LVITEMW state = {};
                        state.stateMask = LVIS_STATEIMAGEMASK;
                        state.state = INDEXTOSTATEIMAGEMASK(2);
                        SendMessageW(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
                        state.stateMask = state.state = LVIS_SELECTED | LVIS_FOCUSED;
                        SendMessageW(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state));
                        SetFocus(list);
                        PressKey(list, VK_RETURN);
                      }},
                     {L"Tolvane.frmKey", [&](HWND dialog) {
                        caption = Text(dialog);
                        for (HWND box : Boxes(dialog)) boxes.push_back(Text(box));
                        SetWindowTextW(Boxes(dialog)[0], L" 移動 ");
                        SetWindowTextW(Boxes(dialog)[1], L"_MOVE|X");
                        Command(dialog, IDOK);
                        // Posted after OK has closed the dialog, so Esc reaches the editor's own
                        // loop and makes Run return true.
                        PressKey(list, VK_ESCAPE);
                      }}});
    stored = window.Run();
    EXPECT_TRUE(WhenShown::Done());
  }
  EXPECT_EQ(caption, L"ポップアップメニュー編集");
  EXPECT_EQ(boxes, (std::vector<std::wstring>{L"移動", L"_MOVE ", L""}));
  EXPECT_EQ(ReadGrid(list).rows[1], (std::vector<std::wstring>{L"", L"移動", L"_MOVE|X"}));
  EXPECT_TRUE(stored);
  EXPECT_EQ(Stored("InCommand", "01"), "1|線分|_LINE_");
  EXPECT_EQ(Stored("InCommand", "02"), "1|移動|_MOVE｜X");
}

TEST_F(TableEditorsWindowTest, TheEntryDialogWritesBackOnOkOnly) {
  // Both runs start from the same values, so Cancel must leave them exactly as passed in.
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "キャンセル");
    KeyEditWindow dialog(app_, KeyEditMode::ShortCommand, {"L", "_LINE ", "線分"});
    HWND window = dialog.Handle();
    std::vector<HWND> boxes = Boxes(window);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(Text(window), L"短縮コマンド編集");
    for (const wchar_t* label : {L"キー", L"コマンド", L"説明"}) {
      EXPECT_NE(FindWindowExW(window, nullptr, L"STATIC", label), nullptr) << label;
    }
    EXPECT_EQ(Text(boxes[0]), L"L");
    EXPECT_EQ(Text(boxes[1]), L"_LINE ");
    EXPECT_EQ(Text(boxes[2]), L"線分");
    ASSERT_NE(Button(window, L"キャンセル"), nullptr);

    // On OK the key " pl " comes back trimmed and upper-cased as "PL". The command and description
    // come back as typed, including "|" and the trailing blank.
    SetWindowTextW(boxes[0], L" pl ");
    SetWindowTextW(boxes[1], L"_PLINE|W ");
    SetWindowTextW(boxes[2], L"ポリライン");
    Command(window, ok ? IDOK : IDCANCEL);
    EXPECT_EQ(dialog.Result(), ok ? IDOK : IDCANCEL);
    EXPECT_EQ(dialog.Values(), (ok ? KeyEditValues{"PL", "_PLINE|W ", "ポリライン"}
                                   : KeyEditValues{"L", "_LINE ", "線分"}));
  }
}

TEST_F(TableEditorsWindowTest, TheEntryDialogGreysTheUnusedBoxesAndMovesOnWithEnter) {
  struct Case {
    KeyEditMode mode;
    const wchar_t* keyLabel;
    bool keyEnabled;
    bool descriptionEnabled;
  };
  // The surge-key mode labels its first box キー and greys it. The popup mode labels it メニュー名 and
  // leaves it enabled. Both modes grey the description box.
  for (const Case& c : {Case{KeyEditMode::SurgeKey, L"キー", false, false},
                        Case{KeyEditMode::PopupEntry, L"メニュー名", true, false}}) {
    KeyEditWindow dialog(app_, c.mode, {"A", "_ARC ", ""});
    HWND window = dialog.Handle();
    std::vector<HWND> boxes = Boxes(window);
    EXPECT_NE(FindWindowExW(window, nullptr, L"STATIC", c.keyLabel), nullptr);
    EXPECT_EQ(IsWindowEnabled(boxes[0]) != FALSE, c.keyEnabled);
    EXPECT_EQ(IsWindowEnabled(boxes[2]) != FALSE, c.descriptionEnabled);
  }

  KeyEditWindow dialog(app_, KeyEditMode::ShortCommand, {"L", "_LINE ", "線分"});
  HWND window = dialog.Handle();
  std::vector<HWND> boxes = Boxes(window);
  HWND controlChar = Button(window, L"制御文字");
  HWND script = Button(window, L"スクリーンメニュー");
  // Shown and brought to the front so SetFocus takes effect and the focus checks that follow mean
  // something.
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  SetFocus(boxes[0]);
  // 制御文字 is enabled only while the command box has the focus. スクリーンメニュー turns off again once the
  // focus reaches the description box.
  EXPECT_FALSE(IsWindowEnabled(controlChar));
  // A blank typed into a short-command key is dropped.
  SendMessageW(boxes[0], WM_CHAR, L' ', 0);
  EXPECT_EQ(Text(boxes[0]), L"L");
  SendMessageW(boxes[0], WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(GetFocus(), boxes[1]);
  EXPECT_TRUE(IsWindowEnabled(controlChar));
  EXPECT_TRUE(IsWindowEnabled(script));
  SendMessageW(boxes[1], WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(GetFocus(), boxes[2]);
  EXPECT_FALSE(IsWindowEnabled(script));
  // From the last box on to OK, which Enter does not press.
  SendMessageW(boxes[2], WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(GetFocus(), Button(window, L"OK"));
  // Enter only moved the focus to OK and did not press it, so Result still holds IDCANCEL.
  EXPECT_EQ(dialog.Result(), IDCANCEL);
}

// Under Xvfb with TOLVANE_SCREENSHOT_DIR set: the surge-key editor with its current cell and
// the entry dialog, as the user sees them, to be looked at.
TEST_F(TableEditorsWindowTest, ScreenshotsOfTheSurgeKeyEditorAndTheEntryDialog) {
  const char* folder = std::getenv("TOLVANE_SCREENSHOT_DIR");
  if (!folder) GTEST_SKIP() << "TOLVANE_SCREENSHOT_DIR is not set";
  auto show = [](HWND window) {
    // Keeps the window's size while placing it topmost at 20,20 so it is not covered in the
    // picture.
    SetWindowPos(window, HWND_TOPMOST, 20, 20, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(window);
  };
  SurgeKeyEditorWindow editor(app_);
  // The editor's current cell and the list's selected, focused row are set separately so that both
  // show in the picture.
  editor.Editor().Select(10, 2);
  LVITEMW current = {};
  current.stateMask = current.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(editor.Grid(), LVM_SETITEMSTATE, 10, reinterpret_cast<LPARAM>(&current));
  show(editor.Handle());
  SetFocus(editor.Grid());
  // Half a second of message pumping lets painting finish before the capture.
  test::PumpFor(500);
  test::SaveScreenshot(editor.Handle(), std::string(folder) + "\\surge_key_editor.bmp");
  ShowWindow(editor.Handle(), SW_HIDE);

  KeyEditWindow dialog(app_, KeyEditMode::PopupEntry, {"全体表示", "'_ZOOM _E ", ""});
  show(dialog.Handle());
  test::PumpFor(500);
  test::SaveScreenshot(dialog.Handle(), std::string(folder) + "\\key_edit.bmp");
}

}  // namespace
}  // namespace tolvane
