/*
 * Reads every path out of a shell drop handle as UTF-8, asking first for the count and then for
 * each path's length before its text.
 */
#include "win32/dropped_files.h"

#include "win32/wide_text.h"

namespace tolvane {

std::vector<std::string> DroppedPaths(HDROP drop) {
  UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  std::vector<std::string> paths;
  for (UINT index = 0; index < count; ++index) {
    UINT length = DragQueryFileW(drop, index, nullptr, 0);
    std::wstring path(length + 1, L'\0');
    DragQueryFileW(drop, index, path.data(), length + 1);
    path.resize(length);
    paths.push_back(WideToUtf8(path));
  }
  return paths;
}

}  // namespace tolvane
