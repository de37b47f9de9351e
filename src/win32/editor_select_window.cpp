#include "win32/editor_select_window.h"

#include "win32/child_controls.h"
#include "win32/file_open_dialog.h"

namespace tolvane {
namespace {

constexpr int kBrowse = 101;
constexpr DWORD kTabStop = WS_TABSTOP;

}  // namespace

EditorSelectWindow::EditorSelectWindow(App& app)
    : ModalDialog(L"Tolvane.frmEditorSelect", "VBScriptエディタ選択", 480, 252),
      select_(app, *this) {
  // The path first in the tab order; the explanation above it is read, not edited.
  AddControl(L"STATIC", "エディタへのフルパス", SS_LEFT, 12, 148, 300, 18);
  fileName_ = AddControl(L"EDIT", select_.FileName(), WS_BORDER | ES_AUTOHSCROLL | kTabStop, 12,
                         170, 370, 22);
  AddControl(L"BUTTON", "参照", BS_PUSHBUTTON | kTabStop, 390, 169, 78, 24, kBrowse);
  AddControl(L"EDIT", EditorSelectExplanation(),
             WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY, 12, 12, 456, 126);
  AddControl(L"BUTTON", "OK", BS_DEFPUSHBUTTON | kTabStop, 294, 214, 80, 26, IDOK);
  AddControl(L"BUTTON", "キャンセル", BS_PUSHBUTTON | kTabStop, 382, 214, 86, 26, IDCANCEL);
}

void EditorSelectWindow::OnCommand(int id, int notification) {
  switch (id) {
    case kBrowse:
      select_.FileName() = WindowText(fileName_);
      select_.Browse();
      SetText(fileName_, select_.FileName());
      return;
    case IDOK:
      select_.FileName() = WindowText(fileName_);
      select_.Ok();
      EndDialog(IDOK);
      return;
  }
  ModalDialog::OnCommand(id, notification);
}

std::optional<std::string> EditorSelectWindow::ChooseFile(const FileRequest& request) {
  return ChooseOpenFile(Handle(), request);
}

}  // namespace tolvane
