// Files dropped on a window as the shell hands them over, for tests that send WM_DROPFILES.
#pragma once

#include "win32/windows_api.h"

#include <shlobj.h>

#include <algorithm>
#include <string>
#include <vector>

#include "win32/wide_text.h"

namespace tolvane::test {

// A drop of `paths` at a point of the window's client area; the window releases it.
inline HDROP DropOf(const std::vector<std::string>& paths, POINT point = {}) {
  std::wstring names;
  for (const std::string& path : paths) names += Utf8ToWide(path) + L'\0';
  names += L'\0';
  HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + names.size() * sizeof(wchar_t));
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->pt = point;
  drop->fWide = TRUE;
  std::copy(names.begin(), names.end(), reinterpret_cast<wchar_t*>(drop + 1));
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

}  // namespace tolvane::test
