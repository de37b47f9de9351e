#include "tests/win32/process_window.h"

#include <cwchar>

namespace tolvane::test {

HWND TopLevelWindowOf(DWORD processId, const wchar_t* className, Visibility visibility) {
  struct Search {
    DWORD processId;
    const wchar_t* className;
    Visibility visibility;
    HWND found;
  } search{processId, className, visibility, nullptr};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto* search = reinterpret_cast<Search*>(data);
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner != search->processId || std::wcscmp(name, search->className) != 0 ||
            (search->visibility == Visibility::VisibleOnly && !IsWindowVisible(window))) {
          return TRUE;
        }
        search->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace tolvane::test
