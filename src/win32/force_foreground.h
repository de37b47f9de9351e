// Taking the foreground from another program: the system refuses it to a program in the
// background, so the foreground thread's input is shared for the moment of the switch.
#pragma once

#include "win32/windows_api.h"

namespace tolvane {

// Makes `window` the foreground window and brings it to the top, whichever thread is in front.
void ForceForeground(HWND window);

}  // namespace tolvane
