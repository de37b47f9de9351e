/*
 * Tells an observer window, whose handle comes in decimal from an environment variable, when a
 * character is taken and when a new prompt line appears, stamping each posted message with the
 * performance counter. Without the variable nothing is posted.
 */
#include "standin/arrival_report.h"

#include <cstdlib>

namespace tolvane::standin {

ArrivalReport::ArrivalReport() {
  const wchar_t* observer = _wgetenv(kObserverVariable);
  if (observer && *observer) {
    std::uintptr_t handle = std::wcstoull(observer, nullptr, 10);
    observer_ = reinterpret_cast<HWND>(handle);
  }
}

void ArrivalReport::CharacterTaken(wchar_t unit) const { Post(kCharacterTaken, unit); }

// Repeating the same prompt posts nothing; only a change is reported.
void ArrivalReport::LineShown(const std::string& prompt) {
  if (prompt == prompt_) return;
  prompt_ = prompt;
  Post(kPromptShown, 0);
}

void ArrivalReport::Post(UINT message, WPARAM wParam) const {
  if (!observer_) return;
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  PostMessageW(observer_, message, wParam, static_cast<LPARAM>(now.QuadPart));
}

}  // namespace tolvane::standin
