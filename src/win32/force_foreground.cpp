#include "win32/force_foreground.h"

namespace tolvane {

void ForceForeground(HWND window) {
  // The system lets only the thread that owns the foreground take it away; sharing its input
  // state for a moment makes this thread one that may.
  DWORD ownThread = GetCurrentThreadId();
  HWND foreground = GetForegroundWindow();
  DWORD foregroundThread = foreground ? GetWindowThreadProcessId(foreground, nullptr) : 0;
  bool attached = foregroundThread != 0 && foregroundThread != ownThread &&
                  AttachThreadInput(ownThread, foregroundThread, TRUE);
  SetForegroundWindow(window);
  if (attached) AttachThreadInput(ownThread, foregroundThread, FALSE);
  BringWindowToTop(window);
}

}  // namespace tolvane
