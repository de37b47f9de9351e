/*
 * Carries the core's desktop questions to the Windows API: screens and work areas, cursor and
 * keys, window relations, titles, messages and z-order. Handles pass through ToHwnd and
 * ToWindowHandle. The ANSI calls take and give CP932 text, converted to or from the core's UTF-8
 * at each call.
 */
#include "win32/win_desktop.h"

#include "win32/windows_api.h"

#include <algorithm>

#include "base/codepage.h"
#include "win32/force_foreground.h"
#include "win32/monitor_work_area.h"
#include "win32/wide_text.h"
#include "win32/win_handle.h"
#include "win32/window_dpi.h"

namespace tolvane {
namespace {

// Window classes are at most 256 characters long.
constexpr int kClassNameSize = 257;

// Same four edges, not a size: right and bottom stay coordinates.
Rect FromRect(const RECT& rect) { return Rect{rect.left, rect.top, rect.right, rect.bottom}; }

}  // namespace

// Twips are the core's unit of window places, converted both ways with this one factor: the
// system's DPI, which stays as it is for the process whichever monitor a window moves to.
std::int32_t WinDesktop::TwipsPerPixelX() { return TwipsPerPixelAt(SystemDpi()); }
std::int32_t WinDesktop::TwipsPerPixelY() { return TwipsPerPixelAt(SystemDpi()); }

// True when the user has swapped the primary and secondary mouse buttons.
bool WinDesktop::ButtonsSwapped() { return GetSystemMetrics(SM_SWAPBUTTON) != 0; }

// The primary monitor's size only, from the origin; other monitors are left out.
Rect WinDesktop::ScreenRect() {
  return Rect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

Rect WinDesktop::WorkAreaAt(Point point) { return FromRect(WorkAreaAtPoint({point.x, point.y})); }

Rect WinDesktop::WorkAreaOf(WindowHandle window) {
  return FromRect(WorkAreaOfWindow(ToHwnd(window)));
}

std::uint32_t WinDesktop::TickCount() { return GetTickCount(); }

Point WinDesktop::CursorPosition() {
  POINT cursor = {};
  GetCursorPos(&cursor);
  return Point{cursor.x, cursor.y};
}

// The high bit tells that the key is down at this moment, not that it was pressed since an earlier
// call.
bool WinDesktop::KeyDown(int virtualKey) { return (GetAsyncKeyState(virtualKey) & 0x8000) != 0; }

int WinDesktop::CompareText(const std::string& a, const std::string& b) {
  std::wstring wideA = Utf8ToWide(a);
  std::wstring wideB = Utf8ToWide(b);
  // The comparison a sorted list box makes: the user's locale, letter case ignored.
  int order = CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, wideA.c_str(),
                             static_cast<int>(wideA.size()), wideB.c_str(),
                             static_cast<int>(wideB.size()));
  // CompareStringW gives 1, 2 or 3 for less, equal and greater, so taking CSTR_EQUAL away makes
  // -1, 0 or 1; on failure it gives 0, and the wide strings are then compared code unit by code
  // unit.
  return order == 0 ? wideA.compare(wideB) : order - CSTR_EQUAL;
}

std::string WinDesktop::KeyNameText(std::int32_t lParam, long size) {
  // A negative size counts as zero; the buffer holds one character more than the system is told,
  // for the terminator.
  int bufferSize = static_cast<int>(std::max(size, 0L));
  std::string buffer(static_cast<size_t>(bufferSize) + 1, '\0');
  int length = GetKeyNameTextA(lParam, buffer.data(), bufferSize);
  // Only the characters reported are kept, so a failure (0) gives an empty name.
  buffer.resize(static_cast<size_t>(std::clamp(length, 0, bufferSize)));
  return Cp932ToUtf8(buffer);
}

int WinDesktop::ScanCodeToVirtualKey(int scanCode) {
  return static_cast<int>(MapVirtualKeyA(static_cast<UINT>(scanCode), MAPVK_VSC_TO_VK));
}

bool WinDesktop::IsWindow(WindowHandle window) { return ::IsWindow(ToHwnd(window)) != FALSE; }

WindowHandle WinDesktop::Parent(WindowHandle window) {
  return ToWindowHandle(GetParent(ToHwnd(window)));
}

WindowHandle WinDesktop::Owner(WindowHandle window) {
  return ToWindowHandle(GetWindow(ToHwnd(window), GW_OWNER));
}

std::string WinDesktop::Title(WindowHandle window) {
  HWND hwnd = ToHwnd(window);
  int length = GetWindowTextLengthA(hwnd);
  // An empty title, or a length that cannot be told, returns an empty string without a second
  // call.
  if (length <= 0) return {};
  std::string buffer(static_cast<size_t>(length) + 1, '\0');
  int copied = GetWindowTextA(hwnd, buffer.data(), length + 1);
  // The title may change between the two calls: only what was copied, at most the measured length,
  // is kept.
  buffer.resize(static_cast<size_t>(std::clamp(copied, 0, length)));
  return Cp932ToUtf8(buffer);
}

std::string WinDesktop::ClassName(WindowHandle window) {
  // Zeroed so that a failed call still leaves an empty, terminated name.
  char buffer[kClassNameSize] = {};
  GetClassNameA(ToHwnd(window), buffer, kClassNameSize);
  return Cp932ToUtf8(buffer);
}

WindowHandle WinDesktop::FindChild(WindowHandle parent, const std::string& className) {
  return ToWindowHandle(
      FindWindowExA(ToHwnd(parent), nullptr, Utf8ToCp932(className).c_str(), nullptr));
}

Rect WinDesktop::WindowRect(WindowHandle window) {
  RECT rect = {};
  GetWindowRect(ToHwnd(window), &rect);
  return FromRect(rect);
}

// Right and bottom become width and height; the window repaints at its new place.
void WinDesktop::MoveWindow(WindowHandle window, const Rect& rect) {
  ::MoveWindow(ToHwnd(window), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               TRUE);
}

bool WinDesktop::PostMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                             std::intptr_t lParam) {
  return PostMessageA(ToHwnd(window), message, wParam, lParam) != FALSE;
}

std::intptr_t WinDesktop::SendMessage(WindowHandle window, std::uint32_t message,
                                      std::uintptr_t wParam, std::intptr_t lParam) {
  return SendMessageA(ToHwnd(window), message, wParam, lParam);
}

void WinDesktop::MakeTopmost(WindowHandle window) {
  // Only the z-order changes: place and size stay, and the window stays above the windows that are
  // not topmost.
  SetWindowPos(ToHwnd(window), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void WinDesktop::ForceForeground(WindowHandle window) {
  tolvane::ForceForeground(ToHwnd(window));
}

}  // namespace tolvane
