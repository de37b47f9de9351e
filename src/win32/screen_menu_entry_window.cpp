#include "win32/screen_menu_entry_window.h"

#include "core/app.h"
#include "win32/child_controls.h"
#include "win32/file_open_dialog.h"
#include "win32/wide_text.h"

namespace tolvane {
namespace {

constexpr int kName = 101;
constexpr int kSendCommand = 102;
constexpr int kRunFile = 103;
constexpr int kBrowse = 104;
constexpr int kEditor = 105;

constexpr int kFrameLeft = 10;
constexpr int kFrameWidth = 520;
constexpr int kOptionLeft = 22;
constexpr int kBoxLeft = 40;
constexpr int kBoxWidth = 470;
constexpr int kBoxHeight = 22;
constexpr int kListHeight = 200;  // the dropped list of the combo box
constexpr DWORD kTabStop = WS_TABSTOP;
constexpr DWORD kHelpStyle = WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY;

constexpr char kFileDialogTitle[] = "ファイルを選択";
constexpr char kFileFilter[] = "VBScriptファイル (*.VBS)|*.VBS|すべてのファイル (*.*)|*.*";

bool Checked(HWND button) { return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void Check(HWND button, bool checked) {
  SendMessageW(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace

ScreenMenuEntryWindow::ScreenMenuEntryWindow(App& app, GridModel& grid, int row, int column)
    : ModalDialog(L"Tolvane.frmSmenuEdit", "スクリーンメニュー編集", 540, 606),
      entry_(app, grid, row, column, *this) {
  auto frame = [&](const char* caption, int y, int height) {
    AddControl(L"BUTTON", caption, BS_GROUPBOX, kFrameLeft, y, kFrameWidth, height);
  };
  frame("コマンド名", 8, 60);
  name_ = AddControl(L"EDIT", "", WS_BORDER | ES_AUTOHSCROLL | kTabStop, kOptionLeft, 30, 300,
                     kBoxHeight, kName);
  heading_ = AddControl(L"BUTTON", "見出し文字にする", BS_AUTOCHECKBOX | kTabStop, 340, 30, 170,
                        kBoxHeight);

  frame("コマンド内容", 76, 394);
  sendCommand_ = AddControl(L"BUTTON", "下記のコマンドを送信する",
                            BS_AUTORADIOBUTTON | WS_GROUP | kTabStop, kOptionLeft, 98, 490,
                            kBoxHeight, kSendCommand);
  command_ = AddControl(L"EDIT", "", WS_BORDER | ES_AUTOHSCROLL | kTabStop, kBoxLeft, 124,
                        kBoxWidth, kBoxHeight);
  AddControl(L"EDIT", ScreenMenuCommandHelp(), kHelpStyle, kBoxLeft, 152, kBoxWidth, 110);
  runFile_ = AddControl(L"BUTTON",
                        "下記の登録ファイルを実行する（関連付けられたアプリケーションで開く）",
                        BS_AUTORADIOBUTTON | kTabStop, kOptionLeft, 272, 490, kBoxHeight, kRunFile);
  fileName_ = AddControl(L"EDIT", "", WS_BORDER | ES_AUTOHSCROLL | ES_READONLY | kTabStop, kBoxLeft,
                         298, 370, kBoxHeight);
  browse_ = AddControl(L"BUTTON", "参照", BS_PUSHBUTTON | kTabStop, 420, 297, 90, 24, kBrowse);
  AddControl(L"EDIT", ScreenMenuFileHelp(app.CommonFolder), kHelpStyle, kBoxLeft, 328, kBoxWidth,
             100);
  AddControl(L"BUTTON", "VBSを編集するアプリを変更", BS_PUSHBUTTON | kTabStop, kBoxLeft, 434, 220,
             26, kEditor);

  frame("ジャンプ先", 478, 84);
  jump_ = AddControl(L"COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP | kTabStop,
                     kOptionLeft, 500, 240, kListHeight);
  autoReturn_ = AddControl(L"BUTTON", "コマンド終了時に自動的に元のグループに戻す",
                           BS_AUTOCHECKBOX | kTabStop, kOptionLeft, 530, 490, kBoxHeight);
  ok_ = AddControl(L"BUTTON", "OK", BS_DEFPUSHBUTTON | WS_GROUP | kTabStop, 354, 570, 80, 26, IDOK);
  AddControl(L"BUTTON", "キャンセル", BS_PUSHBUTTON | kTabStop, 444, 570, 86, 26, IDCANCEL);

  ShowFields();
}

void ScreenMenuEntryWindow::ShowFields() {
  const ScreenMenuEntryFields& fields = entry_.Fields();
  SetText(name_, fields.name);
  Check(heading_, fields.heading);
  SetText(command_, fields.command);
  SetText(fileName_, fields.fileName);
  for (const std::string& group : fields.jumpList) {
    SendMessageW(jump_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToWide(group).c_str()));
  }
  SendMessageW(jump_, CB_SETCURSEL, fields.jumpEntry, 0);
  Check(autoReturn_, fields.autoReturn);
  ShowOption();
  EnableWindow(ok_, entry_.OkEnabled());
}

void ScreenMenuEntryWindow::ShowOption() {
  Check(sendCommand_, entry_.Fields().option == 0);
  Check(runFile_, entry_.Fields().option == 1);
  EnableWindow(browse_, entry_.BrowseEnabled());
}

void ScreenMenuEntryWindow::CollectFields() {
  ScreenMenuEntryFields& fields = entry_.Fields();
  fields.name = WindowText(name_);
  fields.heading = Checked(heading_);
  fields.command = WindowText(command_);
  fields.jumpEntry = static_cast<int>(SendMessageW(jump_, CB_GETCURSEL, 0, 0));
  fields.autoReturn = Checked(autoReturn_);
}

int ScreenMenuEntryWindow::Run(HWND owner) {
  RunModal(owner);
  return entry_.Result();
}

void ScreenMenuEntryWindow::OnCommand(int id, int notification) {
  switch (id) {
    case kName:
      if (notification != EN_CHANGE) return;
      entry_.Fields().name = WindowText(name_);
      EnableWindow(ok_, entry_.OkEnabled());
      return;
    case kSendCommand:
    case kRunFile:
      entry_.Fields().option = id == kRunFile ? 1 : 0;
      ShowOption();
      return;
    case kBrowse:
      CollectFields();
      entry_.Browse();
      SetText(name_, entry_.Fields().name);
      SetText(fileName_, entry_.Fields().fileName);
      return;
    case kEditor:
      entry_.ChangeEditor();
      return;
    case IDOK:
      CollectFields();
      if (entry_.Ok()) EndDialog(IDOK);
      return;
    case IDCANCEL:
      entry_.Cancel();
      break;
  }
  ModalDialog::OnCommand(id, notification);
}

std::optional<std::string> ScreenMenuEntryWindow::ChooseFile() {
  return ChooseOpenFile(Handle(), {kFileDialogTitle, kFileFilter, "", false});
}

void ScreenMenuEntryWindow::Hide() { ShowWindow(Handle(), SW_HIDE); }

void ScreenMenuEntryWindow::Show() { ShowWindow(Handle(), SW_SHOW); }

void ScreenMenuEntryWindow::FocusName() { SetFocus(name_); }

}  // namespace tolvane
