/*
 * Three ways to trouble a running Tolvane. RequestStall finds its main window by class and posts
 * the registered stall message, with the stall's length in wParam. SuspendedProcess suspends the
 * process's threads and resumes them in its destructor. Kill terminates the process and does not
 * wait for it to end.
 */
#include "bench/win32/tolvane_control.h"

#include <tlhelp32.h>

#include <stdexcept>
#include <string>

#include "tests/win32/process_window.h"
#include "win32/test_stall.h"

namespace tolvane::bench {

void RequestStall(DWORD processId, DWORD milliseconds) {
  HWND mainWindow = test::TopLevelWindowOf(processId, L"Tolvane.frmMain");
  if (!mainWindow) throw std::runtime_error("Tolvane's main window was not found");
  // The id is registered under the same string in both processes, so Tolvane's window receives the
  // same number.
  PostMessageW(mainWindow, RegisterWindowMessageW(kTestStallMessage), milliseconds, 0);
}

SuspendedProcess::SuspendedProcess(DWORD processId) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) throw std::runtime_error("no list of threads");
  THREADENTRY32 entry = {};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID != processId) continue;
    HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, entry.th32ThreadID);
    // Threads that cannot be opened or suspended are skipped and not kept, so the destructor
    // resumes only threads this object suspended; the constructor throws only when no thread was
    // suspended.
    if (!thread) continue;
    if (SuspendThread(thread) == static_cast<DWORD>(-1)) {
      CloseHandle(thread);
      continue;
    }
    threads_.push_back(thread);
  }
  CloseHandle(snapshot);
  if (threads_.empty()) throw std::runtime_error("no thread of Tolvane could be suspended");
}

SuspendedProcess::~SuspendedProcess() {
  for (HANDLE thread : threads_) {
    ResumeThread(thread);
    CloseHandle(thread);
  }
}

void Kill(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, processId);
  if (!process) throw std::runtime_error("Tolvane's process could not be opened");
  TerminateProcess(process, 1);
  CloseHandle(process);
}

}  // namespace tolvane::bench
