/*
 * Helpers the win32 windows use to make, place and read child controls, converting between UTF-8
 * and wide text at each call.
 */
#include "win32/child_controls.h"

#include "win32/wide_text.h"
#include "win32/window_dpi.h"

namespace tolvane {

HWND CreateChild(HWND parent, const wchar_t* className, const std::string& text, DWORD style,
                 int id, HFONT font) {
  // Made with zero size, so PlaceChild must follow; for a child window the menu argument carries
  // the control ID.
  HWND child = CreateWindowExW(0, className, Utf8ToWide(text).c_str(),
                               WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr);
  // FALSE asks for no redraw yet, since the control is placed afterwards.
  if (child && font) SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

std::string WindowText(HWND window) {
  int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  int copied = GetWindowTextW(window, text.data(), length + 1);
  // Trimmed to what was copied, so no terminator reaches the UTF-8 text.
  text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
  return WideToUtf8(text);
}

void SetText(HWND window, const std::string& text) {
  SetWindowTextW(window, Utf8ToWide(text).c_str());
}

void PlaceChild(HWND child, int x, int y, int width, int height) {
  SetWindowPos(child, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

HFONT CreateMessageFont(UINT dpi) {
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return nullptr;
  // The system gives it for its own DPI.
  LOGFONTW& font = metrics.lfMessageFont;
  // Example: a height of -12 at a system DPI of 96 becomes -18 for a 144-DPI window.
  font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi), static_cast<int>(SystemDpi()));
  return CreateFontIndirectW(&font);
}

}  // namespace tolvane
