/*
 * Runs a plain top-level window on a thread of its own with its own message loop. The constructor
 * starts the thread and waits on a manual-reset event that Run sets once it has created the window
 * and asked for the foreground. The destructor posts WM_QUIT to that thread, which ends the loop
 * and destroys the window, and then joins it.
 */
#include "tests/win32/foreign_window.h"

namespace tolvane::test {

ForeignWindowInFront::ForeignWindowInFront() {
  HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  thread_ = std::thread([this, ready] { Run(ready); });
  // The wait lasts at most five seconds; if it runs out, the constructor returns anyway and
  // Handle() may still be null.
  WaitForSingleObject(ready, 5000);
  CloseHandle(ready);
}

ForeignWindowInFront::~ForeignWindowInFront() {
  // threadId_ stays zero until Run has stored it, and then no quit message is posted.
  if (DWORD thread = threadId_) PostThreadMessageW(thread, WM_QUIT, 0, 0);
  thread_.join();
}

void ForeignWindowInFront::Run(HANDLE ready) {
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"NotTolvane.ForeignWindow";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Foreign",
                                WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  SetForegroundWindow(window);
  window_ = window;
  threadId_ = GetCurrentThreadId();
  SetEvent(ready);
  if (!window) return;
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  DestroyWindow(window);
}

}  // namespace tolvane::test
