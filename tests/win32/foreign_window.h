// Another program's window in front, as the CAD's is while Tolvane works in the background: a
// top-level window of a thread of its own, so that its input state is not the test thread's.
#pragma once

#include <atomic>
#include <thread>

#include "win32/windows_api.h"

namespace tolvane::test {

class ForeignWindowInFront {
 public:
  // Waits, for a few seconds at most, until the window is up and has made itself the foreground.
  ForeignWindowInFront();
  ~ForeignWindowInFront();
  ForeignWindowInFront(const ForeignWindowInFront&) = delete;
  ForeignWindowInFront& operator=(const ForeignWindowInFront&) = delete;

  HWND Handle() const { return window_; }

 private:
  void Run(HANDLE ready);

  std::atomic<HWND> window_ = nullptr;
  std::atomic<DWORD> threadId_ = 0;
  std::thread thread_;
};

}  // namespace tolvane::test
