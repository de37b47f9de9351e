// Windows paths as the core handles them: "\" separators.
#pragma once

#include <string>
#include <string_view>

namespace tolvane {

struct PathParts {
  std::string folder;     // up to and including the last "\"
  std::string baseName;   // between the folder and the extension's dot
  std::string extension;  // after the last "." that follows the last "\"; no dot
};

PathParts SplitPath(std::string_view fullPath);
std::string EnsureTrailingBackslash(std::string_view path);

}  // namespace tolvane
