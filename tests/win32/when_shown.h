// Steps taken on the program's modal windows while their loops run: each step waits until the
// next window of its class shows, then acts on it (reads it, presses its buttons, closes it).
#pragma once

#include <deque>
#include <functional>

#include "win32/windows_api.h"

namespace tolvane::test {

struct ShownStep {
  const wchar_t* className;
  std::function<void(HWND)> act;
};

// For as long as it lives, a timer of the thread takes the steps in their order, each once its
// window shows.
class WhenShown {
 public:
  explicit WhenShown(std::deque<ShownStep> steps);
  ~WhenShown();
  WhenShown(const WhenShown&) = delete;
  WhenShown& operator=(const WhenShown&) = delete;

  // Every step taken.
  static bool Done();

 private:
  UINT_PTR timer_;
};

}  // namespace tolvane::test
