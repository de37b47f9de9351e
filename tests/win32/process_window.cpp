/*
 * Walks the top-level windows front to back with EnumWindows and returns the first one whose
 * owning process and class both match, skipping hidden windows when asked. The search ends at that
 * first match.
 */
#include "tests/win32/process_window.h"

#include "tests/win32/window_class.h"

namespace tolvane::test {

HWND TopLevelWindowOf(DWORD processId, const wchar_t* className, Visibility visibility) {
  // Carries the criteria into the capture-free callback through the LPARAM and brings back the
  // match. found stays nullptr when no window matches.
  struct Search {
    DWORD processId;
    const wchar_t* className;
    Visibility visibility;
    HWND found;
  } search{processId, className, visibility, nullptr};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto* search = reinterpret_cast<Search*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner != search->processId || ClassOf(window) != search->className ||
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
