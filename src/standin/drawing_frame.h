// The drawing's MDI child window, maximised inside the MDI client; its only child is the
// drawing view, which it keeps filling its client area and handing the focus to.
#pragma once

#include "win32/windows_api.h"

namespace tolvane::standin {

HWND CreateDrawingFrame(HWND mdiClient, const wchar_t* title);

// The view placed over the whole frame, once it exists.
void FitViewToFrame(HWND frame);

}  // namespace tolvane::standin
