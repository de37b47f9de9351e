// hook_target.exe run as the CAD's stand-in, seen from the test or benchmark that plays Tolvane:
// where to post, and when each message reached the target's window.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "win32/message_window.h"

namespace tolvane::test {

class HookTargetProcess : private MessageWindow {
 public:
  // Starts the target beside this executable and waits until its window is up; throws if not.
  HookTargetProcess();
  // Closes the target, and ends it if it does not go within a few seconds.
  ~HookTargetProcess() override;

  HWND Window() const { return targetWindow_; }
  DWORD ThreadId() const { return process_.dwThreadId; }

  // Posts to the target's window; gives the performance counter at posting.
  std::int64_t Post(UINT message, WPARAM wParam, LPARAM lParam = 0) const;
  // When the target's window handled the message, if it has so far.
  std::optional<std::int64_t> ArrivalOf(UINT message, WPARAM wParam) const;
  // Pumps this thread's messages (offers included) until the message has arrived.
  bool WaitForArrival(UINT message, WPARAM wParam, DWORD timeoutMs = 5000);
  void ForgetArrivals() { arrivals_.clear(); }

  // Closes the target's window, which ends the target.
  void Close() const;
  bool WaitForExit(DWORD timeoutMs) const;

 private:
  struct Arrival {
    WPARAM packed;
    std::int64_t counter;
  };

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  PROCESS_INFORMATION process_ = {};
  HWND targetWindow_ = nullptr;
  std::vector<Arrival> arrivals_;
};

// Milliseconds between two performance-counter readings.
double MillisecondsBetween(std::int64_t from, std::int64_t to);

}  // namespace tolvane::test
