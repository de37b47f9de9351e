// This program's process: the single-instance marker, its command line and folder, its end.
#pragma once

#include "win32/windows_api.h"

#include "platform/process.h"

namespace tolvane {

class WinProcess : public Process {
 public:
  // The marker is the named mutex "Local\Tolvane.SingleInstance": one instance per logon session,
  // released by the system however the process ends.
  static constexpr wchar_t kInstanceMutexName[] = L"Local\\Tolvane.SingleInstance";

  WinProcess() = default;
  LocalTime Now() override;
  ~WinProcess() override;
  WinProcess(const WinProcess&) = delete;
  WinProcess& operator=(const WinProcess&) = delete;

  bool AcquireSingleInstance() override;
  std::string CommandLine() override;
  std::string ExecutableFolder() override;
  void End() override;

 private:
  HANDLE instanceMutex_ = nullptr;
};

}  // namespace tolvane
