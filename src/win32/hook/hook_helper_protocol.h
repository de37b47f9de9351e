// What Tolvane and the hook helper of the other bitness agree on.
//
// Tolvane starts the helper beside its executable with the command line
//   TolvaneHookHelper32.exe <Tolvane's process id> <the CAD's process id>
// (64 for a 32-bit Tolvane). The helper loads the hook library of its own bitness, which is the
// CAD's, and opens a message-only window of class kHelperWindowClass named by kHelperWindowName.
// Tolvane sends it the requests below and the helper does with the library what Tolvane would do
// with its own; the library inside the CAD offers its messages to Tolvane's receiver directly
// (window handles and WM_COPYDATA cross bitness unchanged). The helper ends when asked
// (WM_CLOSE), when Tolvane's process ends however it ends, or when the CAD's process does;
// removing its hooks and clearing the receiver and the watch first.
// A helper that cannot start ends at once with one of the exit codes below.
#pragma once

#include <string>

#include "win32/windows_api.h"

namespace tolvane::hook {

inline constexpr wchar_t kHelperName32[] = L"TolvaneHookHelper32.exe";
inline constexpr wchar_t kHelperName64[] = L"TolvaneHookHelper64.exe";
// The helper of the other bitness than this program's.
inline constexpr const wchar_t* kOtherHelperName = sizeof(void*) == 8 ? kHelperName32 : kHelperName64;

inline constexpr wchar_t kHelperWindowClass[] = L"Tolvane.HookHelper";

// One helper per Tolvane and CAD: "<Tolvane's process id>/<the CAD's process id>".
inline std::wstring HelperWindowName(DWORD tolvaneProcess, DWORD cadProcess) {
  return std::to_wstring(tolvaneProcess) + L"/" + std::to_wstring(cadProcess);
}

// Requests, sent but for the beat. Window handles travel as their 32-bit values.
inline constexpr UINT kHelperSetHook = WM_APP + 1;      // wParam HookKind, lParam thread → id or 0
inline constexpr UINT kHelperRemoveHook = WM_APP + 2;   // wParam id
inline constexpr UINT kHelperSetReceiver = WM_APP + 3;  // wParam receiver
inline constexpr UINT kHelperSetWatch = WM_APP + 4;     // wParam watched, lParam watcher
inline constexpr UINT kHelperBeat = WM_APP + 5;         // posted, not sent: every heartbeat
inline constexpr UINT kHelperSetInterest = WM_APP + 6;  // wParam interest
inline constexpr UINT kHelperOffersMade = WM_APP + 7;   // → the count

// Exit codes of a helper that could not start.
inline constexpr DWORD kHelperBadCommandLine = 2;
inline constexpr DWORD kHelperLibraryMissing = 3;
inline constexpr DWORD kHelperLibraryUnusable = 4;
inline constexpr DWORD kHelperPeerGone = 5;

}  // namespace tolvane::hook
