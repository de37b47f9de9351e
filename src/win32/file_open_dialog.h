// The system's file-open dialog for a request of the settings dialogs.
#pragma once

#include <optional>
#include <string>

#include "dialogs/file_request.h"
#include "win32/windows_api.h"

namespace tolvane {

// The chosen file's full path, or nothing when the user cancelled.
std::optional<std::string> ChooseOpenFile(HWND owner, const FileRequest& request);

}  // namespace tolvane
