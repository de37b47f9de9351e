// hook_target.exe: stands in for the CAD. One window on the main thread that tells the observer
// named on the command line about every key and mouse message it receives.
#include <cwchar>

#include "tests/win32/hook_target_protocol.h"

namespace {

using namespace tolvane::test;

bool IsInput(UINT message) {
  return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
         (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

LRESULT CALLBACK TargetProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  if (IsInput(message)) {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    auto observer = reinterpret_cast<HWND>(GetWindowLongPtrW(window, GWLP_USERDATA));
    PostMessageW(observer, kTargetReceived, PackReceived(message, wParam), now.QuadPart);
    return 0;
  }
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
  auto observer = reinterpret_cast<HWND>(std::wcstoull(commandLine, nullptr, 10));
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = TargetProcedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"TolvaneHookTarget";
  RegisterClassExW(&windowClass);
  // Inside a frame titled as an add-on of the CAD, whose keys Tolvane's key handler takes as the
  // CAD's own.
  HWND frame = CreateWindowExW(0, L"STATIC", L"Zodav hook target", WS_OVERLAPPEDWINDOW,
                               CW_USEDEFAULT, CW_USEDEFAULT, 220, 140, nullptr, nullptr, instance,
                               nullptr);
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Hook target", WS_CHILD, 0, 0, 200,
                                100, frame, nullptr, instance, observer);
  if (!window) return 1;
  PostMessageW(observer, kTargetReady, reinterpret_cast<WPARAM>(window), 0);
  // No TranslateMessage: the target reports exactly the messages posted to it.
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
