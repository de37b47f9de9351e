// What the benchmark does to a running Tolvane from outside: holds its thread with the stall
// request (win32/test_stall.h), suspends its threads, or ends its process.
#pragma once

#include <vector>

#include "win32/windows_api.h"

namespace tolvane::bench {

// Posts the stall request to the main window of process `processId`; throws without one.
void RequestStall(DWORD processId, DWORD milliseconds);

// Every thread of the process suspended while this object lives.
class SuspendedProcess {
 public:
  explicit SuspendedProcess(DWORD processId);
  ~SuspendedProcess();
  SuspendedProcess(const SuspendedProcess&) = delete;
  SuspendedProcess& operator=(const SuspendedProcess&) = delete;

 private:
  std::vector<HANDLE> threads_;
};

// Ends the process at once, as the task manager does; does not wait for it to be gone.
void Kill(DWORD processId);

}  // namespace tolvane::bench
