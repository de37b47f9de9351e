// When input reached the stand-in CAD, for a benchmark that times the road of a key: with the
// variable TOLVANE_STANDIN_OBSERVER set to the decimal handle of a window, the stand-in posts that
// window the performance counter (system-wide, so comparable with the observer's own) at which its
// drawing view took each character, and at which a new prompt stood at its command line. Without
// the variable it reports nothing.
#pragma once

#include <string>

#include "win32/windows_api.h"

namespace tolvane::standin {

inline constexpr wchar_t kObserverVariable[] = L"TOLVANE_STANDIN_OBSERVER";
// wParam: the UTF-16 unit the view took; lParam: the counter.
inline constexpr UINT kCharacterTaken = WM_APP + 0x51;
// wParam: 0; lParam: the counter. The prompt itself is read back with a request.
inline constexpr UINT kPromptShown = WM_APP + 0x52;

class ArrivalReport {
 public:
  ArrivalReport();

  void CharacterTaken(wchar_t unit) const;
  // Reports only a prompt that differs from the one last seen.
  void LineShown(const std::string& prompt);

 private:
  void Post(UINT message, WPARAM wParam) const;

  HWND observer_ = nullptr;
  std::string prompt_;
};

}  // namespace tolvane::standin
