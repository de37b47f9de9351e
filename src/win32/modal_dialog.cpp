#include "win32/modal_dialog.h"

#include "win32/child_controls.h"
#include "win32/modal_loop.h"
#include "win32/monitor_work_area.h"
#include "win32/ui_font.h"
#include "win32/wide_text.h"

namespace tolvane {
namespace {

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExtendedStyle = WS_EX_TOPMOST | WS_EX_DLGMODALFRAME;
constexpr double kFontPoints = 9;

}  // namespace

ModalDialog::ModalDialog(const wchar_t* className, const std::string& title, int clientWidth,
                         int clientHeight)
    : font_(CreateUiFont(kFontPoints)) {
  RECT frame = {0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExtendedStyle);
  Create(className, Utf8ToWide(title).c_str(), kStyle, kExtendedStyle, frame.right - frame.left,
         frame.bottom - frame.top, nullptr);
}

ModalDialog::~ModalDialog() {
  if (font_) DeleteObject(font_);
}

HWND ModalDialog::AddControl(const wchar_t* className, const std::string& text, DWORD style, int x,
                             int y, int width, int height, int id) {
  HWND control = CreateChild(Handle(), className, text, style, id, font_);
  PlaceChild(control, x, y, width, height);
  return control;
}

void ModalDialog::EndDialog(int result) {
  result_ = result;
  ended_ = true;
}

int ModalDialog::RunModal(HWND owner, HWND cadWindow) {
  SetWindowLongPtrW(Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  CentreTopmostIn(Handle(), DialogWorkArea(owner, cadWindow));
  RunModalLoop(Handle(), owner, GetNextDlgTabItem(Handle(), nullptr, FALSE), ended_);
  return result_;
}

void ModalDialog::OnCommand(int id, int /*notification*/) {
  if (id == IDCANCEL) EndDialog(IDCANCEL);
}

LRESULT ModalDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_CLOSE:
      OnCommand(IDCANCEL, BN_CLICKED);
      return 0;
    default:
      return MessageWindow::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace tolvane
