// Window handles as the ports carry them and as the system takes them.
#pragma once

#include "win32/windows_api.h"

#include "platform/types.h"

namespace tolvane {

inline HWND ToHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }
inline WindowHandle ToWindowHandle(HWND window) { return reinterpret_cast<WindowHandle>(window); }

}  // namespace tolvane
