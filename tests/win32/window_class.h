// The class name of a window of any program, as the tests that look at real windows compare it.
#pragma once

#include "win32/windows_api.h"

#include <string>

namespace tolvane::test {

inline std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};  // the longest class name a window can have
  GetClassNameW(window, name, 256);
  return name;
}

}  // namespace tolvane::test
