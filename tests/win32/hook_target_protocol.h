// hook_target.exe, the stand-in for the CAD, and the tests and benchmark that drive it: it is
// started with the decimal handle of an observer window and posts to it.
#pragma once

#include "win32/windows_api.h"

namespace tolvane::test {

inline constexpr wchar_t kHookTargetExecutable[] = L"hook_target.exe";

// wParam: the target's window, up and ready for input.
inline constexpr UINT kTargetReady = WM_APP + 1;
// A key or mouse message reached the target's window: wParam is the message number in its upper
// and the message's wParam in its lower 32 bits, lParam the performance counter at arrival.
inline constexpr UINT kTargetReceived = WM_APP + 2;

inline WPARAM PackReceived(UINT message, WPARAM wParam) {
  return (static_cast<WPARAM>(message) << 32) | static_cast<DWORD>(wParam);
}

}  // namespace tolvane::test
