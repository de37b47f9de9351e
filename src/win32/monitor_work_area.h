// The work area (the screen less the task bar) of one monitor, for windows placed on the monitor
// the user works on rather than on the primary one.
#pragma once

#include "win32/windows_api.h"

namespace tolvane {

// The monitor that holds the point, or the nearest one.
RECT WorkAreaAtPoint(POINT point);
// The monitor that holds the larger part of the window, or the nearest one; the primary monitor
// when there is no such window.
RECT WorkAreaOfWindow(HWND window);
// Where a dialog opens: on its owner's monitor, or on the CAD's when it has no owner.
RECT DialogWorkArea(HWND owner, HWND cadWindow);
// The placement of every dialog: centred in the work area and topmost, without activating it (the
// modal loop brings it forward itself once it has noted where the focus was).
void CenterForm(HWND window, const RECT& work);

}  // namespace tolvane
