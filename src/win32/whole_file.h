// Whole-file writes that never leave half a file: a temporary file beside the target (same
// folder, so the rename that follows is atomic) takes the target's place once it is complete.
// A write killed at any moment leaves the target as it was before or after, and at most its
// temporary file, which the next write of the same target removes.
#pragma once

#include <functional>
#include <string>

#include "platform/files.h"

namespace tolvane {

// Changes the temporary file, named by its CP932 path, before it replaces the target.
using TemporaryEdit = std::function<FileError(const std::string& temporaryPath)>;

// Writes `bytes` to a temporary file beside `target` (UTF-8 path), lets `edit` change it, and
// renames it over the target; the reason when any step fails, leaving the target untouched.
FileError WriteWholeFile(const std::string& target, const std::string& bytes,
                         const TemporaryEdit& edit = nullptr);

}  // namespace tolvane
