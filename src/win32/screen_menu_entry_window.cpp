/*
 * Builds the dialog that edits one screen-menu line and keeps its controls in step with the
 * ScreenMenuEntry's fields. The constructor lays out the controls, and ShowFields then copies the
 * entry's fields into them. Edits flow back in two ways. The name and the option are stored as
 * soon as they change, because they decide whether OK and the browse button are enabled. The other
 * controls are read by CollectFields just before browsing or OK. The entry calls back through the
 * view methods to pick a file, hide or show the window and focus the name, and Run returns the
 * entry's result once the modal loop ends.
 */
#include "win32/screen_menu_entry_window.h"

#include "core/app.h"
#include "win32/child_controls.h"
#include "win32/file_open_dialog.h"
#include "win32/wide_text.h"

namespace tolvane {
namespace {

// The controls, by the names the window's layout gives them.
constexpr int txtCommandName = 101;
// The two radio buttons take 102 and 103, so OnCommand gets the option back by subtracting this
// base; the next id, cmdRef, starts at 104.
constexpr int optCommand = 102;  // + index 0 or 1
constexpr int cmdRef = 104;
constexpr int cmdEditor = 105;
constexpr int fraCommandName = 106;
constexpr int fraCommand = 107;
constexpr int fraJump = 108;
constexpr int cmtCommand = 109;
constexpr int cmtFile = 110;
constexpr int cmdOK = IDOK;
constexpr int cmdCancel = IDCANCEL;

constexpr int kFrameLeft = 10;
constexpr int kFrameWidth = 520;
constexpr int kOptionLeft = 22;
constexpr int kBoxLeft = 40;
constexpr int kBoxWidth = 470;
constexpr int kBoxHeight = 22;
// A combo box's creation height includes its dropped list, so this sets how far the list drops,
// not the height of the closed box.
constexpr int kListHeight = 200;  // the dropped list of the combo box
constexpr DWORD kTabStop = WS_TABSTOP;
constexpr DWORD kHelpStyle = WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY;

constexpr char kFileDialogTitle[] = "ファイルを選択";
// Descriptions and patterns alternate in this string, separated by '|'.
constexpr char kFileFilter[] = "VBScriptファイル (*.VBS)|*.VBS|すべてのファイル (*.*)|*.*";

// Only BST_CHECKED counts, so an indeterminate box reads as unchecked.
bool Checked(HWND button) { return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void Check(HWND button, bool checked) {
  SendMessageW(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace

ScreenMenuEntryWindow::ScreenMenuEntryWindow(App& app, GridModel& grid, int row, int column)
    : ModalDialog(L"Tolvane.frmSmenuEdit", "スクリーンメニュー編集", 540, 606),
      entry_(app, grid, row, column, *this) {
  auto frame = [&](const char* caption, int y, int height, int id) {
    AddControl(L"BUTTON", caption, BS_GROUPBOX, kFrameLeft, y, kFrameWidth, height, id);
  };
  frame("コマンド名", 8, 60, fraCommandName);
  txtCommandName_ = AddControl(L"EDIT", "", WS_BORDER | ES_AUTOHSCROLL | kTabStop, kOptionLeft,
                               30, 300, kBoxHeight, txtCommandName);
  chkStart_ = AddControl(L"BUTTON", "見出し文字にする", BS_AUTOCHECKBOX | kTabStop, 340, 30, 170,
                         kBoxHeight);

  frame("コマンド内容", 76, 394, fraCommand);
  // WS_GROUP here starts the group in which the auto radio buttons uncheck each other. The next
  // WS_GROUP, on the jump combo box, ends it, so exactly these two options exclude each other.
  optCommand_[0] = AddControl(L"BUTTON", "下記のコマンドを送信する",
                              BS_AUTORADIOBUTTON | WS_GROUP | kTabStop, kOptionLeft, 98, 490,
                              kBoxHeight, optCommand);
  txtCommand_ = AddControl(L"EDIT", "", WS_BORDER | ES_AUTOHSCROLL | kTabStop, kBoxLeft, 124,
                           kBoxWidth, kBoxHeight);
  AddControl(L"EDIT", ScreenMenuCommandHelp(), kHelpStyle, kBoxLeft, 152, kBoxWidth, 110,
             cmtCommand);
  optCommand_[1] = AddControl(
      L"BUTTON", "下記の登録ファイルを実行する（関連付けられたアプリケーションで開く）",
      BS_AUTORADIOBUTTON | kTabStop, kOptionLeft, 272, 490, kBoxHeight, optCommand + 1);
  // Read-only: the file name changes only through the browse button, which is why CollectFields
  // never reads it back.
  txtFileName_ = AddControl(L"EDIT", "", WS_BORDER | ES_AUTOHSCROLL | ES_READONLY | kTabStop,
                            kBoxLeft, 298, 370, kBoxHeight);
  cmdRef_ = AddControl(L"BUTTON", "参照", BS_PUSHBUTTON | kTabStop, 420, 297, 90, 24, cmdRef);
  AddControl(L"EDIT", ScreenMenuFileHelp(app.CommonFolder), kHelpStyle, kBoxLeft, 328, kBoxWidth,
             100, cmtFile);
  AddControl(L"BUTTON", "VBSを編集するアプリを変更", BS_PUSHBUTTON | kTabStop, kBoxLeft, 434, 220,
             26, cmdEditor);

  frame("ジャンプ先", 478, 84, fraJump);
  cmbJump_ = AddControl(L"COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP | kTabStop,
                        kOptionLeft, 500, 240, kListHeight);
  chkAutoReturn_ = AddControl(L"BUTTON", "コマンド終了時に自動的に元のグループに戻す",
                              BS_AUTOCHECKBOX | kTabStop, kOptionLeft, 530, 490, kBoxHeight);
  cmdOK_ = AddControl(L"BUTTON", "OK", BS_DEFPUSHBUTTON | WS_GROUP | kTabStop, 354, 570, 80, 26,
                      cmdOK);
  AddControl(L"BUTTON", "キャンセル", BS_PUSHBUTTON | kTabStop, 444, 570, 86, 26, cmdCancel);

  // Filled only after every control handle exists.
  ShowFields();
}

void ScreenMenuEntryWindow::ShowFields() {
  const ScreenMenuEntryFields& fields = entry_.Fields();
  SetText(txtCommandName_, fields.name);
  Check(chkStart_, fields.heading);
  SetText(txtCommand_, fields.command);
  SetText(txtFileName_, fields.fileName);
  // No CBS_SORT is set, so items keep their order and a list index equals a jumpEntry index. The
  // combo box copies each string, so the temporary wide string may end after the call.
  for (const std::string& group : fields.jumpList) {
    SendMessageW(cmbJump_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToWide(group).c_str()));
  }
  // A jumpEntry that is out of range, such as -1, leaves no item selected.
  SendMessageW(cmbJump_, CB_SETCURSEL, fields.jumpEntry, 0);
  Check(chkAutoReturn_, fields.autoReturn);
  ShowOption();
  EnableWindow(cmdOK_, entry_.OkEnabled());
}

void ScreenMenuEntryWindow::ShowOption() {
  Check(optCommand_[0], entry_.Fields().option == 0);
  Check(optCommand_[1], entry_.Fields().option == 1);
  EnableWindow(cmdRef_, entry_.BrowseEnabled());
}

// The option is not read here because each radio click already stores it, and the file name is not
// read because only Browse changes it.
void ScreenMenuEntryWindow::CollectFields() {
  ScreenMenuEntryFields& fields = entry_.Fields();
  fields.name = WindowText(txtCommandName_);
  fields.heading = Checked(chkStart_);
  fields.command = WindowText(txtCommand_);
  // CB_GETCURSEL gives CB_ERR (-1) when nothing is selected, so jumpEntry can be -1.
  fields.jumpEntry = static_cast<int>(SendMessageW(cmbJump_, CB_GETCURSEL, 0, 0));
  fields.autoReturn = Checked(chkAutoReturn_);
}

int ScreenMenuEntryWindow::Run(HWND owner) {
  RunModal(owner);
  return entry_.Result();
}

void ScreenMenuEntryWindow::OnCommand(int id, int notification) {
  switch (id) {
    case txtCommandName:
      // The edit box sends other notifications under this id too, such as focus changes; only text
      // changes matter.
      if (notification != EN_CHANGE) return;
      entry_.Fields().name = WindowText(txtCommandName_);
      // OK follows the name at every keystroke, so the entry's rule on the name applies while
      // typing.
      EnableWindow(cmdOK_, entry_.OkEnabled());
      return;
    case optCommand:
    case optCommand + 1:
      // For example, id 103 gives option 1, the registered-file choice.
      entry_.Fields().option = id - optCommand;
      ShowOption();
      return;
    case cmdRef:
      // The fields are collected first so that Browse sees the current text. Afterwards both the
      // name and the file name are shown again, because Browse may have set either.
      CollectFields();
      entry_.Browse();
      SetText(txtCommandName_, entry_.Fields().name);
      SetText(txtFileName_, entry_.Fields().fileName);
      return;
    case cmdEditor:
      entry_.ChangeEditor();
      return;
    case cmdOK:
      CollectFields();
      // The dialog closes only when the entry accepts; otherwise it stays open with its contents.
      if (entry_.Ok()) EndDialog(IDOK);
      return;
    case cmdCancel:
      entry_.Cancel();
      // A break, not a return, so the base class still handles IDCANCEL after the entry has been
      // told.
      break;
  }
  ModalDialog::OnCommand(id, notification);
}

std::optional<std::string> ScreenMenuEntryWindow::ChooseFile() {
  return ChooseOpenFile(Handle(), {kFileDialogTitle, kFileFilter, "", false});
}

void ScreenMenuEntryWindow::Hide() { ShowWindow(Handle(), SW_HIDE); }

void ScreenMenuEntryWindow::Show() { ShowWindow(Handle(), SW_SHOW); }

void ScreenMenuEntryWindow::FocusName() { SetFocus(txtCommandName_); }

}  // namespace tolvane
