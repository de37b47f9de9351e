/*
 * Builds the editor-choice dialog's controls and passes the edit box's text to an EditorSelect,
 * which holds the file name. The window is handed to it as its file chooser and answers ChooseFile
 * with the system's open dialog.
 */
#include "win32/editor_select_window.h"

#include "win32/child_controls.h"
#include "win32/file_open_dialog.h"

namespace tolvane {
namespace {

// The controls, by the names the window's layout gives them.
constexpr int cmdRef = 101;
constexpr int lblInfo = 102;
constexpr int cmtEditor = 103;
constexpr int cmdOK = IDOK;
constexpr int cmdCancel = IDCANCEL;

constexpr DWORD kTabStop = WS_TABSTOP;

}  // namespace

EditorSelectWindow::EditorSelectWindow(App& app)
    : ModalDialog(L"Tolvane.frmEditorSelect", "VBScriptエディタ選択", 480, 252),
      select_(app, *this) {
  // The path first in the tab order; the explanation above it is read, not edited.
  AddControl(L"STATIC", "エディタへのフルパス", SS_LEFT, 12, 148, 300, 18, lblInfo);
  txtFileName_ = AddControl(L"EDIT", select_.FileName(), WS_BORDER | ES_AUTOHSCROLL | kTabStop,
                            12, 170, 370, 22);
  AddControl(L"BUTTON", "参照", BS_PUSHBUTTON | kTabStop, 390, 169, 78, 24, cmdRef);
  AddControl(L"EDIT", EditorSelectExplanation(),
             WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY, 12, 12, 456, 126, cmtEditor);
  AddControl(L"BUTTON", "OK", BS_DEFPUSHBUTTON | kTabStop, 294, 214, 80, 26, cmdOK);
  AddControl(L"BUTTON", "キャンセル", BS_PUSHBUTTON | kTabStop, 382, 214, 86, 26, cmdCancel);
}

void EditorSelectWindow::OnCommand(int id, int notification) {
  switch (id) {
    case cmdRef:
      // The typed text is stored before Browse so Browse sees it, and whatever name it leaves is
      // written back into the box.
      select_.FileName() = WindowText(txtFileName_);
      select_.Browse();
      SetText(txtFileName_, select_.FileName());
      return;
    case cmdOK:
      // The box's current text is stored before Ok, so Ok works on what the user last typed; the
      // dialog then closes with IDOK.
      select_.FileName() = WindowText(txtFileName_);
      select_.Ok();
      EndDialog(IDOK);
      return;
  }
  // Other ids, cmdCancel among them, are left to ModalDialog.
  ModalDialog::OnCommand(id, notification);
}

std::optional<std::string> EditorSelectWindow::ChooseFile(const FileRequest& request) {
  return ChooseOpenFile(Handle(), request);
}

}  // namespace tolvane
