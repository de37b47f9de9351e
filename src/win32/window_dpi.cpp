/*
 * Reads the DPI of the screen or of a window and converts between 96-DPI layout lengths, pixels
 * and twips. WindowDpi asks user32's per-window entry point when it is exported and otherwise
 * falls back to SystemDpi, which in turn falls back to 96 when the screen gives no usable value.
 */
#include "win32/window_dpi.h"

namespace tolvane {
namespace {

constexpr int kTwipsPerInch = 1440;

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

// Windows 10 (1607) and later; looked up, as the program also runs where it is missing.
GetDpiForWindowFunction GetDpiForWindowEntry() {
  // Looked up once, on the first call, and kept; it stays null where user32 lacks the export, and
  // WindowDpi then uses the system's DPI.
  static const auto entry = reinterpret_cast<GetDpiForWindowFunction>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  return entry;
}

}  // namespace

UINT SystemDpi() {
  HDC screen = GetDC(nullptr);
  int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : kDefaultDpi;
}

UINT WindowDpi(HWND window) {
  GetDpiForWindowFunction entry = GetDpiForWindowEntry();
  UINT dpi = entry && window ? entry(window) : 0;
  return dpi > 0 ? dpi : SystemDpi();
}

// MulDiv rounds to the nearest integer: 7 at 120 DPI is 7 * 120 / 96 = 8.75, so 9.
int ScaleToDpi(int length, UINT dpi) { return MulDiv(length, static_cast<int>(dpi), kDefaultDpi); }

int TwipsPerPixelAt(UINT dpi) {
  // Integer division: 1440 / 96 = 15 and 1440 / 144 = 10; a dpi of 0 is taken as 96 so there is no
  // division by zero.
  return kTwipsPerInch / static_cast<int>(dpi > 0 ? dpi : kDefaultDpi);
}

void SetClientSize(HWND window, int width, int height) {
  RECT frame = {};
  RECT client = {};
  GetWindowRect(window, &frame);
  GetClientRect(window, &client);
  // The frame's share is the window rectangle's size minus the client size, added to the wanted
  // client size.
  SetWindowPos(window, nullptr, 0, 0, width + (frame.right - frame.left) - client.right,
               height + (frame.bottom - frame.top) - client.bottom,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace tolvane
