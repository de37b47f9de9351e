// TolvaneHook.dll as this process uses it: loaded from beside the executable, with its entries.
#pragma once

#include "win32/windows_api.h"

namespace tolvane {

class HookLibrary {
 public:
  HookLibrary() = default;
  ~HookLibrary();
  HookLibrary(const HookLibrary&) = delete;
  HookLibrary& operator=(const HookLibrary&) = delete;

  // Loads the library the first time; throws when it is missing or lacks an entry.
  void Load();
  bool Loaded() const { return module_ != nullptr; }

  HMODULE Module() const { return module_; }
  HOOKPROC GetMsgProc() const { return getMsgProc_; }
  HOOKPROC CallWndProc() const { return callWndProc_; }
  // The windows the copies inside the CAD report to; nullptr stops them.
  void SetReceiver(HWND receiver) const { setReceiver_(receiver); }
  void SetWatch(HWND watched, HWND watcher) const { setWatch_(watched, watcher); }

 private:
  HMODULE module_ = nullptr;
  HOOKPROC getMsgProc_ = nullptr;
  HOOKPROC callWndProc_ = nullptr;
  void (*setReceiver_)(HWND) = nullptr;
  void (*setWatch_)(HWND, HWND) = nullptr;
};

}  // namespace tolvane
