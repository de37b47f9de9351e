#include "win32/win_process.h"

#include "base/path.h"
#include "win32/wide_text.h"

namespace tolvane {

WinProcess::~WinProcess() {
  if (instanceMutex_) CloseHandle(instanceMutex_);
}

bool WinProcess::AcquireSingleInstance() {
  if (instanceMutex_) return true;
  HANDLE mutex = CreateMutexW(nullptr, FALSE, kInstanceMutexName);
  // Without a marker there is no telling whether another copy runs; starting beats refusing.
  if (!mutex) return true;
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);
    return false;
  }
  instanceMutex_ = mutex;
  return true;
}

std::string WinProcess::CommandLine() { return WideToUtf8(GetCommandLineW()); }

std::string WinProcess::ExecutableFolder() {
  // Room for the longest path the system allows, not just MAX_PATH.
  std::wstring path(32768, L'\0');
  DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  path.resize(length);
  return SplitPath(WideToUtf8(path)).folder;
}

void WinProcess::End() { PostQuitMessage(0); }

}  // namespace tolvane

namespace tolvane {

LocalTime WinProcess::Now() {
  SYSTEMTIME time = {};
  GetLocalTime(&time);
  return {time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond};
}

}  // namespace tolvane
