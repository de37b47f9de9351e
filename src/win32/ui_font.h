// The font of the toolbox and its dialogs: a Japanese face at a size in points, so the texts read
// the same whatever the system's dialog font is; made for the DPI of the window that shows it.
#pragma once

#include "win32/windows_api.h"

namespace tolvane {

HFONT CreateUiFont(double points, UINT dpi, bool bold = false);

}  // namespace tolvane
