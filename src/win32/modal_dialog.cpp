/*
 * Builds a hidden topmost dialog from a client size given at 96 DPI, then scales it to the DPI of
 * the window once the window exists. Each control's 96-DPI rectangle is kept in placed_, so
 * ChangeDpi can make a new font and lay every control out again. RunModal hands the window to
 * RunModalLoop, which runs until EndDialog sets ended_. HandleMessage turns WM_COMMAND and
 * WM_CLOSE into OnCommand calls and WM_DPICHANGED into ChangeDpi.
 */
#include "win32/modal_dialog.h"

#include <utility>

#include "win32/child_controls.h"
#include "win32/modal_loop.h"
#include "win32/monitor_work_area.h"
#include "win32/ui_font.h"
#include "win32/wide_text.h"
#include "win32/window_dpi.h"

namespace tolvane {
namespace {

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExtendedStyle = WS_EX_TOPMOST | WS_EX_DLGMODALFRAME;
constexpr double kFontPoints = 9;

}  // namespace

ModalDialog::ModalDialog(const wchar_t* className, const std::string& title, int clientWidth,
                         int clientHeight) {
  RECT frame = {0, 0, clientWidth, clientHeight};
  // The outer size is first computed unscaled, because the real DPI is known only once the window
  // exists; SetClientSize corrects it afterwards.
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExtendedStyle);
  Create(className, Utf8ToWide(title).c_str(), kStyle, kExtendedStyle, frame.right - frame.left,
         frame.bottom - frame.top, nullptr);
  dpi_ = WindowDpi(Handle());
  font_ = CreateUiFont(kFontPoints, dpi_);
  SetClientSize(Handle(), Scaled(clientWidth), Scaled(clientHeight));
}

ModalDialog::~ModalDialog() {
  if (font_) DeleteObject(font_);
}

HWND ModalDialog::AddControl(const wchar_t* className, const std::string& text, DWORD style, int x,
                             int y, int width, int height, int id) {
  HWND control = CreateChild(Handle(), className, text, style, id, font_);
  PlaceControl(control, x, y, width, height);
  return control;
}

void ModalDialog::PlaceControl(HWND control, int x, int y, int width, int height) {
  placed_.push_back({control, {x, y, x + width, y + height}});
  PlaceChild(control, Scaled(x), Scaled(y), Scaled(width), Scaled(height));
}

int ModalDialog::Scaled(int length) const { return ScaleToDpi(length, dpi_); }

void ModalDialog::ChangeDpi(UINT dpi, const RECT& suggested) {
  HFONT font = CreateUiFont(kFontPoints, dpi);
  // Without a new font nothing changes: the old DPI, font and layout all stay as they were.
  if (!font) return;
  dpi_ = dpi;
  for (const PlacedControl& placed : placed_) {
    const RECT& place = placed.place;
    // FALSE skips each control's own redraw; the whole dialog is invalidated once at the end
    // instead.
    SendMessageW(placed.control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    PlaceChild(placed.control, Scaled(place.left), Scaled(place.top),
               Scaled(place.right - place.left), Scaled(place.bottom - place.top));
  }
  // Every control has been given the new font before the old one is deleted, so none is left
  // pointing at a deleted font.
  std::swap(font_, font);
  DeleteObject(font);
  SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  OnDpiChanged();
  InvalidateRect(Handle(), nullptr, TRUE);
}

void ModalDialog::EndDialog(int result) {
  result_ = result;
  ended_ = true;
}

int ModalDialog::RunModal(HWND owner, HWND cadWindow) {
  // The owner is set here rather than at creation, because Create made the window without a
  // parent.
  SetWindowLongPtrW(Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  CenterForm(Handle(), DialogWorkArea(owner, cadWindow));
  // ended_ is passed by reference, so an EndDialog called from a handler stops the loop after the
  // message being handled.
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
    case WM_DPICHANGED:
      ChangeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    default:
      return MessageWindow::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace tolvane
