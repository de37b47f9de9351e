// The system's error codes of file operations as the reasons the user is told.
#pragma once

#include "win32/windows_api.h"

#include "platform/files.h"

namespace tolvane {

// The reason for `error` (a GetLastError value); a denied write to an existing read-only file
// (its CP932 path `target`) is told as read-only.
FileError FileErrorOf(DWORD error, const char* target = nullptr);

// A file (not a folder) with the read-only attribute; `path` in CP932.
bool IsReadOnlyFile(const char* path);

}  // namespace tolvane
