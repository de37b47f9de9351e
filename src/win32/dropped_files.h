// The files dropped on a window, as the shell hands them over.
#pragma once

#include "win32/windows_api.h"

#include <string>
#include <vector>

namespace tolvane {

// The full paths in the drop, in the order the shell gives them; the drop is not released.
std::vector<std::string> DroppedPaths(HDROP drop);

}  // namespace tolvane
