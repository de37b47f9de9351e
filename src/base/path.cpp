/*
 * Splits Windows paths at the last backslash and at the last dot of the name after it, and appends
 * a missing trailing backslash.
 */
#include "base/path.h"

namespace tolvane {

PathParts SplitPath(std::string_view fullPath) {
  PathParts parts;
  size_t slash = fullPath.rfind('\\');
  size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  parts.folder = std::string(fullPath.substr(0, nameStart));
  std::string_view name = fullPath.substr(nameStart);
  // Only the name is searched for a dot, so "C:\a.b\c" has no extension, and a name ending in a
  // dot gets an empty one.
  size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) {
    parts.baseName = std::string(name);
  } else {
    parts.baseName = std::string(name.substr(0, dot));
    parts.extension = std::string(name.substr(dot + 1));
  }
  return parts;
}

std::string EnsureTrailingBackslash(std::string_view path) {
  std::string result(path);
  if (result.empty() || result.back() != '\\') result += '\\';
  return result;
}

}  // namespace tolvane
