/*
 * Empties the thread's queue without waiting, dispatching each message, and stops at the first
 * quit message, posting it again.
 */
#include "win32/pending_messages.h"

#include "win32/windows_api.h"

namespace tolvane {

bool DispatchPendingMessages() {
  MSG message = {};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return false;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return true;
}

}  // namespace tolvane
