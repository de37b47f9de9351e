// Waiting on the message loop, as the program's thread does: sent and posted messages are handled
// while the condition is checked, and every wait is bounded.
#pragma once

#include "win32/windows_api.h"

namespace tolvane::test {

// Dispatches messages until `done` holds or `timeoutMs` have passed; tells whether it holds.
template <typename Condition>
bool PumpUntil(Condition done, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  while (!done() && GetTickCount() - start < timeoutMs) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    if (!done()) MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return done();
}

inline void PumpFor(DWORD milliseconds) {
  PumpUntil([] { return false; }, milliseconds);
}

}  // namespace tolvane::test
