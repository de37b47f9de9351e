// The message loop of a window shown modally over its owner: the owner is disabled, the window
// shown in front with `focus` focused, and its messages run (Tab, Enter and Esc as in a dialog)
// until `ended` turns true or the window is destroyed; then the owner is enabled and the window
// hidden again. A quit
// message that arrives meanwhile is passed on to the loop outside.
#pragma once

#include "win32/windows_api.h"

namespace tolvane {

void RunModalLoop(HWND window, HWND owner, HWND focus, const bool& ended);

}  // namespace tolvane
