#include "win32/input_box_window.h"

#include "win32/child_controls.h"

namespace tolvane {

InputBoxWindow::InputBoxWindow(const std::string& prompt, const std::string& title,
                               const std::string& initial)
    : ModalDialog(L"Tolvane.InputBox", title, 320, 110) {
  AddControl(L"STATIC", prompt, SS_LEFT, 10, 10, 300, 20);
  text_ = AddControl(L"EDIT", initial, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 10, 36, 300, 22);
  AddControl(L"BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 134, 72, 80, 26, IDOK);
  AddControl(L"BUTTON", "キャンセル", BS_PUSHBUTTON | WS_TABSTOP, 224, 72, 86, 26, IDCANCEL);
  SendMessageW(text_, EM_SETSEL, 0, -1);
}

std::optional<std::string> InputBoxWindow::Ask(HWND owner) {
  if (RunModal(owner) != IDOK) return std::nullopt;
  return answer_;
}

void InputBoxWindow::OnCommand(int id, int notification) {
  if (id != IDOK) {
    ModalDialog::OnCommand(id, notification);
    return;
  }
  answer_ = WindowText(text_);
  EndDialog(IDOK);
}

}  // namespace tolvane
