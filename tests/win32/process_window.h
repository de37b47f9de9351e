// Finding another process's top-level window by its class: every Wine process on the prefix shares
// one desktop, so a search by class alone could find another run's window.
#pragma once

#include "win32/windows_api.h"

namespace tolvane::test {

enum class Visibility { Any, VisibleOnly };

// The first top-level window of the class that belongs to the process; nullptr when there is none.
HWND TopLevelWindowOf(DWORD processId, const wchar_t* className,
                      Visibility visibility = Visibility::Any);

}  // namespace tolvane::test
