/*
 * Synthesises user input and finds windows for the end-to-end tests. PostKey puts key messages
 * straight into one window's queue, while SendKey and SendMouse go through SendInput as real input
 * that reaches whatever has focus. WaitUntil polls a condition every 100 ms; OpenTrayMenu waits
 * with it for the tray's menu, which ChooseTrayEntry then walks with SendKey.
 */
#include "e2e/user_input.h"

#include "tests/win32/window_class.h"

namespace tolvane::e2e {
namespace {

struct ClassSearch {
  const wchar_t* className;
  HWND found;
};

BOOL CALLBACK MatchClass(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<ClassSearch*>(data);
  if (test::ClassOf(window) != search->className) return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

void PostKey(HWND view, UINT virtualKey, UINT scanCode) {
  // Bits 0–15 hold a repeat count of 1 and bits 16–23 the scan code; the key-up adds bit 30 (was
  // down) and bit 31 (released), e.g. scan code 0x1C gives 0x001C0001 down and 0xC01C0001 up.
  LPARAM down = 1 | (static_cast<LPARAM>(scanCode) << 16);
  PostMessageW(view, WM_KEYDOWN, virtualKey, down);
  PostMessageW(view, WM_KEYUP, virtualKey, down | (1u << 30) | (1u << 31));
}

void SendMouse(DWORD flags, POINT at) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  if (flags & MOUSEEVENTF_MOVE) {
    // Absolute moves run 0–65535 across the primary screen: on a screen 1920 wide, x = 959 becomes
    // 959 * 65535 / 1919 = 32750.
    input.mi.dx = at.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = at.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    flags |= MOUSEEVENTF_ABSOLUTE;
  }
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof input);
  Sleep(100);
}

void SendKey(WORD virtualKey) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
  SendInput(1, &input, sizeof input);
  Sleep(300);
  input.ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(1, &input, sizeof input);
}

bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  for (DWORD waited = 0; waited < timeoutMs; waited += 100) {
    if (done()) return true;
    Sleep(100);
  }
  // Checked once more after the last sleep, so a zero timeout still tests once.
  return done();
}

HWND FindDescendant(HWND parent, const wchar_t* className) {
  ClassSearch search{className, nullptr};
  EnumChildWindows(parent, MatchClass, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

POINT CentreOf(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

HWND OpenTrayMenu() {
  // Posts what the tray icon sends its window on a left press; "#32768" is the system's menu
  // window class.
  PostMessageW(FindWindowW(L"Tolvane.Tray", nullptr), WM_USER + 1, 1, WM_LBUTTONDOWN);
  HWND menu = nullptr;
  WaitUntil([&] { return (menu = FindWindowW(L"#32768", nullptr)) != nullptr; }, 5000);
  return menu;
}

bool ChooseTrayEntry(int position) {
  if (!OpenTrayMenu()) return false;
  // True once the menu showed, not whether the chosen entry ran.
  for (int entry = 0; entry < position; ++entry) SendKey(VK_DOWN);
  SendKey(VK_RETURN);
  return true;
}

}  // namespace tolvane::e2e
