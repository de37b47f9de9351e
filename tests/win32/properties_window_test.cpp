// The settings dialog, the import dialog and the editor selection bound to their behaviour: their
// Japanese captions, the controls showing the settings in memory, OK writing and Cancel not, a
// refused limit keeping the dialog open, and the tray menu opening the settings.
#include "win32/properties_window.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/app.h"
#include "core/tool_click.h"
#include "core/tray_menu.h"
#include "tables/popup_menu.h"
#include "tests/win32/message_box_watch.h"
#include "tests/win32/message_pump.h"
#include "tests/win32/screenshot.h"
#include "tests/win32/temp_folder.h"
#include "tests/win32/when_shown.h"
#include "win32/editor_select_window.h"
#include "win32/inport_window.h"
#include "win32/wide_text.h"
#include "win32/win_host.h"
#include "win32/win_subsystem_windows.h"
#include "win32/windows_api.h"

namespace tolvane {
namespace {

// The buffer starts zeroed, so a window with no text gives an empty string; anything past 511
// characters is cut off.
std::wstring Text(HWND window) {
  wchar_t text[512] = {};
  GetWindowTextW(window, text, 512);
  return text;
}

// FindWindowExW searches only direct children, starting after `after`. A null caption matches any
// text, so passing the previous hit as `after` walks every child of a class.
HWND Child(HWND dialog, const wchar_t* className, const wchar_t* caption, HWND after = nullptr) {
  return FindWindowExW(dialog, after, className, caption);
}

// Matches by caption and returns the first hit, so a button whose caption the dialog changes is
// found only under its current caption.
HWND Button(HWND dialog, const wchar_t* caption) { return Child(dialog, L"BUTTON", caption); }

// As the mouse clicks it: a check box changes, then its dialog hears of it.
void Click(HWND button) { SendMessageW(button, BM_CLICK, 0, 0); }

// The edit box holding `text`: an edit box keeps its text to itself, out of reach of a search by
// window name.
HWND EditHolding(HWND dialog, const std::wstring& text) {
  // Visits every EDIT child in turn and returns the first whose text matches exactly, or null when
  // none does.
  for (HWND edit = Child(dialog, L"EDIT", nullptr); edit;
       edit = Child(dialog, L"EDIT", nullptr, edit)) {
    if (Text(edit) == text) return edit;
  }
  return nullptr;
}

// Only BST_CHECKED counts; an indeterminate state reads as unchecked.
bool Checked(HWND button) { return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// Counts the children sharing a class and caption, for controls repeated across the tabs.
int Count(HWND dialog, const wchar_t* className, const wchar_t* caption) {
  int count = 0;
  for (HWND child = Child(dialog, className, caption); child;
       child = Child(dialog, className, caption, child)) {
    ++count;
  }
  return count;
}

class PropertiesWindowTest : public ::testing::Test {
 protected:
  // app_ is built from windows_ and subsystemWindows_, so it must stay declared after them:
  // members are initialised in declaration order.
  PropertiesWindowTest() : app_(windows_.host, subsystemWindows_) {
    // Both settings files sit in the temporary folder, so each test starts with neither file
    // present; the Cancel and tray tests rely on the common file being absent.
    app_.LocalIniPath = folder_.Path() + "LocalSettings.ini";
    app_.CommonIniPath = folder_.Path() + "CommonSettings.ini";
    app_.ini.SetCommonIniPath(app_.CommonIniPath);
    app_.AppTitle = "Tolvane";
    app_.TwipsPerPixelX = windows_.desktop.TwipsPerPixelX();
    app_.TwipsPerPixelY = windows_.desktop.TwipsPerPixelY();
    // Known values are set in memory only, with no file behind them, so the checks can tell that
    // the dialog shows the settings held in memory.
    Settings& s = app_.settings;
    s.TvUseMouseGesture = 1;
    s.TvActMouseShakeHorizental = "^C^C";
    s.TvMouseGestureTime = 500;
    s.TvMouseGestureSensitive = 8;
    s.TvDragGestureSensitive = 20;
    s.TvKeyClickTime = 300;
    s.TvKeyClickCtrl = "ZOOM W ";
    s.TvAcadExePath = "C:\\CAD\\acad.exe";
    s.TvEditorPath = "C:\\Tools\\old.exe";
  }

  // value starts empty, so a key ReadIni does not fill reads as "". An empty file argument is
  // passed on as given; the tests pass LocalIniPath to read the local file instead.
  std::string Stored(const std::string& key, const std::string& file = "") {
    std::string value;
    app_.ini.ReadIni(kPropertiesSection, key, value, file);
    return value;
  }

  testing::TempFolder folder_;
  WinHost windows_;
  WinSubsystemWindows subsystemWindows_;
  App app_;
};

TEST_F(PropertiesWindowTest, OpensOnItsTabWithTheSettingsInMemoryAndFollowsItsCheckBoxes) {
  // 3 opens the dialog on the fourth tab, the one holding the path box.
  PropertiesWindow dialog(app_, 3);
  HWND window = dialog.Handle();
  EXPECT_EQ(Text(window), L"設定");
  HWND tabs = dialog.Tabs();
  ASSERT_EQ(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0), 4);
  const wchar_t* captions[] = {L"マウス", L"キーボード", L"マウス＋キーボード",
                               L"ファイル・その他"};
  for (int index = 0; index < 4; ++index) {
    wchar_t caption[64] = {};
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = caption;
    item.cchTextMax = 64;
    SendMessageW(tabs, TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(caption, captions[index]);
  }
  EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 3);
  // Visibility is read from each control's own style bit, since the dialog itself may not be on
  // screen, which would make IsWindowVisible false for every control.
  EXPECT_TRUE(GetWindowLongW(dialog.Box("txtAcadExePath"), GWL_STYLE) & WS_VISIBLE);
  EXPECT_FALSE(GetWindowLongW(dialog.Box("chkUseMouseGesture"), GWL_STYLE) & WS_VISIBLE);

  // Another tab chosen: its controls show, the others hide.
  SendMessageW(tabs, TCM_SETCURSEL, 0, 0);
  // Changing the selection by message sends no notification, so the TCN_SELCHANGE that a user's
  // click would send is built and sent by hand.
  NMHDR change = {tabs, static_cast<UINT_PTR>(GetDlgCtrlID(tabs)), TCN_SELCHANGE};
  SendMessageW(window, WM_NOTIFY, change.idFrom, reinterpret_cast<LPARAM>(&change));
  EXPECT_TRUE(GetWindowLongW(dialog.Box("chkUseMouseGesture"), GWL_STYLE) & WS_VISIBLE);
  EXPECT_FALSE(GetWindowLongW(dialog.Box("txtAcadExePath"), GWL_STYLE) & WS_VISIBLE);

  EXPECT_EQ(Text(dialog.Box("txtActMouseShakeHorizental")), L"^C^C");
  EXPECT_EQ(Text(dialog.Box("txtKeyClickCtrl")), L"ZOOM W ");
  EXPECT_EQ(Text(dialog.Box("txtMouseGestureTime")), L"500");
  EXPECT_EQ(Text(dialog.Box("txtAcadExePath")), L"C:\\CAD\\acad.exe");
  EXPECT_EQ(Text(dialog.Box("chkUseMouseGesture")), L"マウスジェスチャーを使用する");
  EXPECT_TRUE(Checked(dialog.Box("chkUseMouseGesture")));
  EXPECT_FALSE(Checked(dialog.Box("chkUseDragGesture")));
  EXPECT_EQ(Count(window, L"BUTTON", L"制御文字"), 7);
  EXPECT_EQ(Count(window, L"STATIC", L"不感帯プレビュー"), 2);
  // Some edit box holds the key-click command with a leading apostrophe; it can only be found by
  // its content.
  EXPECT_NE(EditHolding(window, L"'ZOOM W "), nullptr);
  EXPECT_NE(Button(window, L"キャンセル"), nullptr);

  // The frames follow their boxes from the start.
  EXPECT_TRUE(IsWindowEnabled(dialog.Box("txtMouseGestureSensitive")));
  // Drag gestures and the command-line calculation are off in the settings, so their dependent
  // controls start disabled; each Click below must enable its frame at once.
  EXPECT_FALSE(IsWindowEnabled(dialog.Box("txtActDragLeftUp")));
  EXPECT_FALSE(IsWindowEnabled(dialog.Box("chkCmdlineCalcOpt")));
  Click(dialog.Box("chkUseDragGesture"));
  EXPECT_TRUE(IsWindowEnabled(dialog.Box("txtActDragLeftUp")));
  Click(dialog.Box("chkUseCmdlineCalc"));
  EXPECT_TRUE(IsWindowEnabled(dialog.Box("chkCmdlineCalcOpt")));

  EXPECT_EQ(Text(dialog.Box("chkUsePopupMenu")),
            L"左ボタンを押しながらの右クリックでポップアップメニューを表示する");
  // Swapping the drag buttons must swap left and right in the popup-menu check box's caption.
  Click(dialog.Box("chkSwapDragButton"));
  EXPECT_EQ(Text(dialog.Box("chkUsePopupMenu")),
            L"右ボタンを押しながらの左クリックでポップアップメニューを表示する");
  EXPECT_EQ(Text(dialog.Box("chkUseShortCmd")),
            L"右ボタンを押しながらのキー入力で短縮コマンドを表示する");

  // A negative number is clamped to 0 as it is set, while a lone "-", which is not a number, stays
  // as typed.
  HWND deadZone = dialog.Box("txtMouseGestureSensitive");
  SetWindowTextW(deadZone, L"-5");
  EXPECT_EQ(Text(deadZone), L"0");
  SetWindowTextW(deadZone, L"-");
  EXPECT_EQ(Text(deadZone), L"-");
}

TEST_F(PropertiesWindowTest, OkWritesWhatTheBoxesHoldAndARefusedLimitKeepsTheDialogOpen) {
  PropertiesWindow dialog(app_, 0);
  HWND window = dialog.Handle();
  // Three boxes are changed before OK: a drag command ending in a space, a dead zone below the
  // minimum, and an emptied path.
  SetWindowTextW(dialog.Box("txtActDragLeftUp"), L"_U ");
  SetWindowTextW(dialog.Box("txtMouseGestureSensitive"), L"3");
  SetWindowTextW(dialog.Box("txtAcadExePath"), L"");
  // The refusal comes while the dialog is hidden for its checks, with no window of the program
  // to own it: in front of everything.
  test::MessageBoxWatch watch(
      {{"「マウスジェスチャー不感帯」には5以上の数値を入力して下さい。", "OK"}});
  // The dead zone of 3 is below 5, so OK's checks refuse it; the watch answers the message box
  // with OK.
  Click(Button(window, L"OK"));
  std::vector<test::SeenBox> seen = watch.Seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, "Tolvane");
  EXPECT_TRUE(test::OwnedAndOnTop(seen[0], nullptr));
  // After the refusal, nothing is stored and memory still holds 8, which shows the checks run
  // before anything is written or taken.
  EXPECT_NE(dialog.Result(), IDOK);
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_EQ(Stored("TvActDragLeftUp"), "");
  EXPECT_EQ(app_.settings.TvMouseGestureSensitive, 8);

  SetWindowTextW(dialog.Box("txtMouseGestureSensitive"), L"6");
  Click(Button(window, L"OK"));
  EXPECT_EQ(dialog.Result(), IDOK);
  EXPECT_EQ(watch.Seen().size(), 1u);
  // The file holds the trailing space as "_" while memory keeps the space itself.
  EXPECT_EQ(Stored("TvActDragLeftUp"), "_U_");
  EXPECT_EQ(Stored("TvMouseGestureSensitive"), "6");
  // A setting left untouched is written as well.
  EXPECT_EQ(Stored("TvUseMouseGesture"), "1");
  EXPECT_EQ(app_.settings.TvActDragLeftUp, "_U ");
  // The emptied path is taken into memory. Its key is looked for in the raw bytes of the local
  // file, since reading an empty value cannot tell it from a missing key.
  EXPECT_EQ(app_.settings.TvAcadExePath, "");
  EXPECT_EQ(Stored("TvAcadExePath", app_.LocalIniPath), "");
  EXPECT_NE(windows_.files.ReadBytes(app_.LocalIniPath).value_or("").find("TvAcadExePath="),
            std::string::npos);
}

TEST_F(PropertiesWindowTest, CancelTakesAndWritesNothing) {
  PropertiesWindow dialog(app_, 0);
  HWND window = dialog.Handle();
  SetWindowTextW(dialog.Box("txtActDragLeftUp"), L"_U ");
  // Both an edit box and a check box are changed, so Cancel is shown dropping either kind.
  Click(dialog.Box("chkUseMouseGesture"));
  Click(Button(window, L"キャンセル"));
  EXPECT_EQ(dialog.Result(), IDCANCEL);
  EXPECT_EQ(app_.settings.TvActDragLeftUp, "");
  EXPECT_EQ(app_.settings.TvUseMouseGesture, 1);
  // No common file exists afterwards, so Cancel wrote nothing.
  EXPECT_FALSE(windows_.files.Exists(app_.CommonIniPath));
}

TEST_F(PropertiesWindowTest, TheImportDialogWantsATableTicked) {
  InportWindow dialog(app_);
  HWND window = dialog.Handle();
  EXPECT_EQ(Text(window), L"設定ファイルのインポート");
  HWND surgeKey = Button(window, L"サージキーをインポートする");
  HWND popupMenu = Button(window, L"ポップアップメニューをインポートする");
  ASSERT_NE(surgeKey, nullptr);
  ASSERT_NE(Button(window, L"短縮コマンドをインポートする"), nullptr);
  ASSERT_NE(popupMenu, nullptr);
  EXPECT_NE(Child(window, L"STATIC", L"※DIESELマクロを含むコマンドはインポートされません。"),
            nullptr);

  // OK with nothing ticked is refused over the open dialog, which stays open.
  test::MessageBoxWatch watch({{"少なくとも1つの項目は選択して下さい。", "OK"}});
  bool openAfterRefusal = false;
  {
    // The steps run once a window of this class shows, inside the modal loop that Run starts. The
    // first OK is refused since nothing is ticked; then one box is ticked and OK ends Run.
    test::WhenShown steps({{L"Tolvane.frmInport", [&](HWND shown) {
                              Click(Button(shown, L"OK"));
                              openAfterRefusal = IsWindowVisible(shown) && IsWindowEnabled(shown);
                              Click(popupMenu);
                              Click(Button(shown, L"OK"));
                            }}});
    dialog.Run(nullptr);
    // Done shows the steps really ran, rather than Run returning early.
    EXPECT_TRUE(test::WhenShown::Done());
  }
  std::vector<test::SeenBox> seen = watch.Seen();
  ASSERT_EQ(seen.size(), 1u);
  // Unlike the settings dialog's refusal, this message box is owned by the open import window.
  EXPECT_TRUE(test::OwnedAndOnTop(seen[0], window));
  EXPECT_TRUE(openAfterRefusal);
  // Chosen holds the ticks only after an accepted OK; the cancelled dialog below leaves it empty.
  ASSERT_TRUE(dialog.Chosen());
  EXPECT_FALSE(dialog.Chosen()->surgeKey);
  EXPECT_FALSE(dialog.Chosen()->shortCmd);
  EXPECT_TRUE(dialog.Chosen()->popupMenu);

  InportWindow cancelled(app_);
  Click(Button(cancelled.Handle(), L"キャンセル"));
  EXPECT_EQ(cancelled.Chosen(), std::nullopt);
}

TEST_F(PropertiesWindowTest, TheEditorSelectionStoresTheTrimmedPathOnOkOnly) {
  // Cancel runs first, so its expected empty stored path cannot be masked by what the OK pass
  // stores.
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "キャンセル");
    EditorSelectWindow dialog(app_);
    HWND window = dialog.Handle();
    EXPECT_EQ(Text(window), L"VBScriptエディタ選択");
    EXPECT_NE(Child(window, L"STATIC", L"エディタへのフルパス"), nullptr);
    EXPECT_NE(Button(window, L"参照"), nullptr);
    HWND path = EditHolding(window, L"C:\\Tools\\old.exe");
    ASSERT_NE(path, nullptr);
    EXPECT_NE(EditHolding(window, Utf8ToWide(EditorSelectExplanation())), nullptr);
    // Spaces sit around a path that also has a space inside it; only the outer ones should be
    // trimmed.
    SetWindowTextW(path, L"  C:\\Program Files\\エディタ\\edit.exe ");
    Click(Button(window, ok ? L"OK" : L"キャンセル"));
    const std::string expected = ok ? "C:\\Program Files\\エディタ\\edit.exe" : "";
    EXPECT_EQ(Stored("TvEditorPath", app_.LocalIniPath), expected);
    EXPECT_EQ(app_.settings.TvEditorPath, ok ? expected : std::string("C:\\Tools\\old.exe"));
  }
}

// The dialog the tray menu opened, closed as the user would once it shows.
void CALLBACK CloseSettings(HWND, UINT, UINT_PTR timer, DWORD) {
  // Polls on each tick until the dialog exists and is visible, then stops its own timer and closes
  // the dialog the way its close box would.
  HWND dialog = FindWindowW(L"Tolvane.frmProperties", nullptr);
  if (!dialog || !IsWindowVisible(dialog)) return;
  KillTimer(nullptr, timer);
  PostMessageW(dialog, WM_CLOSE, 0, 0);
}

TEST_F(PropertiesWindowTest, TheTrayMenusSettingsToolOpensTheDialogModally) {
  BuildTrayMenus(app_);
  const Tool* tool = app_.actMain.GetBand(kPopTrayBand).FindTool("Properties");
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->caption, "設定");
  // A thread timer with no window runs its callback from whichever loop pumps this thread, here
  // the modal loop inside OnMainToolClick.
  UINT_PTR timer = SetTimer(nullptr, 0, 200, CloseSettings);
  DWORD start = GetTickCount();
  OnMainToolClick(app_, *tool);
  KillTimer(nullptr, timer);
  EXPECT_LT(GetTickCount() - start, 10000u);
  // The busy flag must be cleared once the modal call returns.
  EXPECT_FALSE(app_.DialogBusy);
  EXPECT_EQ(FindWindowW(L"Tolvane.frmProperties", nullptr), nullptr);
  EXPECT_FALSE(windows_.files.Exists(app_.CommonIniPath));
}

// Chooses the first tool of the popup menu once it is open; closes it if the keys did not.
void CALLBACK ChooseFirstMenuTool(HWND, UINT, UINT_PTR timer, DWORD) {
  // The static flag carries state between ticks and is reset once the menu has gone, so a later
  // use of the callback starts afresh.
  static bool keysSent = false;
  // "#32768" is the system class of popup menus.
  HWND menu = FindWindowW(L"#32768", nullptr);
  if (menu && IsWindowVisible(menu)) {
    // Down then Enter picks the first item; if the menu still shows at a later tick, Escape closes
    // it.
    PostMessageW(menu, WM_KEYDOWN, keysSent ? VK_ESCAPE : VK_DOWN, 0);
    if (!keysSent) PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
    keysSent = true;
  } else if (keysSent) {
    keysSent = false;
    // The timer stops only after the menu has opened and gone, so ticks before the menu appears
    // simply wait.
    KillTimer(nullptr, timer);
  }
}

TEST_F(PropertiesWindowTest, AControlCharacterButtonAppendsTheChosenCharacterToItsBox) {
  // The first entry is C, so choosing it appends "^C" to the box's "^C^C".
  ASSERT_TRUE(
      windows_.files.WriteBytes(app_.CommonIniPath, "[ControlChar]\r\nC=cancel\r\nM=enter\r\n"));
  PropertiesWindow dialog(app_, 0);
  HWND box = dialog.Box("txtActMouseShakeHorizental");
  UINT_PTR timer = SetTimer(nullptr, 0, 100, ChooseFirstMenuTool);
  Click(Button(dialog.Handle(), L"制御文字"));
  // The menu runs its own loop inside the click, so Click returns only once the menu has closed.
  KillTimer(nullptr, timer);
  EXPECT_EQ(Text(box), L"^C^C^C");

  // The caret goes after the text when the box takes the focus, rather than selecting it.
  EXPECT_FALSE(SendMessageW(box, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL);
  SendMessageW(box, EM_SETSEL, 0, 2);
  SendMessageW(box, WM_SETFOCUS, 0, 0);
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 6u);
  EXPECT_EQ(end, 6u);
}

// Under Xvfb with TOLVANE_SCREENSHOT_DIR set: every tab of the settings, the import dialog and the
// editor selection as the user sees them, to be looked at.
TEST_F(PropertiesWindowTest, ScreenshotsOfTheDialogs) {
  const char* folder = std::getenv("TOLVANE_SCREENSHOT_DIR");
  if (!folder) GTEST_SKIP() << "TOLVANE_SCREENSHOT_DIR is not set";
  auto shoot = [&](HWND window, const std::string& name) {
    // Made topmost and shown at the screen's corner so nothing covers it while it is captured.
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    // Pumping lets the window paint before the capture.
    test::PumpFor(300);
    test::SaveScreenshot(window, std::string(folder) + "\\" + name + ".bmp");
    ShowWindow(window, SW_HIDE);
  };
  app_.settings.TvUseKeyClick = 1;
  // Each tab is shot from its own dialog, opened on that tab.
  for (int tab = 0; tab < kPropertiesTabs; ++tab) {
    PropertiesWindow dialog(app_, tab);
    shoot(dialog.Handle(), "properties" + std::to_string(tab));
  }
  InportWindow inport(app_);
  shoot(inport.Handle(), "inport");
  EditorSelectWindow editor(app_);
  shoot(editor.Handle(), "editor_select");
}
}  // namespace
}  // namespace tolvane
