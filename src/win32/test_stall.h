// A stall on request, for the benchmark that measures what a busy Tolvane costs the CAD
// (bench/README.md). Only in a Tolvane started with the variable TOLVANE_TEST_STALL set to "1":
// the registered message "Tolvane.TestStall" posted to its main window then holds the program's
// thread for wParam milliseconds, ten seconds at most. Otherwise the message means nothing.
#pragma once

#include "win32/windows_api.h"

namespace tolvane {

inline constexpr wchar_t kTestStallVariable[] = L"TOLVANE_TEST_STALL";
inline constexpr wchar_t kTestStallMessage[] = L"Tolvane.TestStall";

// The stall request's message number in this process; 0 when stalls are not enabled.
UINT TestStallMessage();
// Holds the thread, as a long component call or a modal wait would.
void Stall(WPARAM milliseconds);

}  // namespace tolvane
