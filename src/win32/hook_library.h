// TolvaneHook.dll as this process uses it: loaded from beside the executable, with its entries.
#pragma once

#include <string>

#include "win32/windows_api.h"

namespace tolvane {

class HookLibrary {
 public:
  // Looked for in `folder` (with its trailing backslash), beside the executable when empty.
  explicit HookLibrary(std::string folder = {});
  ~HookLibrary();
  HookLibrary(const HookLibrary&) = delete;
  HookLibrary& operator=(const HookLibrary&) = delete;

  // The full path it is loaded from.
  const std::string& Path() const { return path_; }
  // Loads the library the first time; throws HookLibraryError when it is missing, cannot be
  // loaded or lacks an entry.
  void Load();
  bool Loaded() const { return module_ != nullptr; }

  HMODULE Module() const { return module_; }
  HOOKPROC GetMsgProc() const { return getMsgProc_; }
  HOOKPROC CallWndProc() const { return callWndProc_; }
  // The windows the copies inside the CAD report to; nullptr stops them.
  void SetReceiver(HWND receiver) const { setReceiver_(receiver); }
  void SetWatch(HWND watched, HWND watcher) const { setWatch_(watched, watcher); }

 private:
  std::string path_;
  HMODULE module_ = nullptr;
  HOOKPROC getMsgProc_ = nullptr;
  HOOKPROC callWndProc_ = nullptr;
  void (*setReceiver_)(HWND) = nullptr;
  void (*setWatch_)(HWND, HWND) = nullptr;
};

}  // namespace tolvane
