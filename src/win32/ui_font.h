// The font of the toolbox and its dialogs: a Japanese face at a size in points, so the texts read
// the same whatever the system's dialog font is.
#pragma once

#include "win32/windows_api.h"

namespace tolvane {

HFONT CreateUiFont(double points, bool bold = false);

}  // namespace tolvane
