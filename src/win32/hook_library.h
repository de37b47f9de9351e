// TolvaneHook.dll as this process uses it: loaded from beside the executable, with its entries.
#pragma once

#include <cstdint>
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
  // Stamps the heartbeat: this thread runs and answers (see hook_protocol.h). SetReceiver stamps
  // it too, and clears it with the receiver.
  void Beat() const { beat_(); }
  // Which messages the copies inside the CAD offer (kOffer… of platform/hook_interest.h).
  void SetInterest(std::uint32_t interest) const { setInterest_(interest); }
  // How many offers the copies inside the CAD have made so far, answered or not.
  std::uint32_t OffersMade() const { return offersMade_(); }

 private:
  std::string path_;
  HMODULE module_ = nullptr;
  HOOKPROC getMsgProc_ = nullptr;
  HOOKPROC callWndProc_ = nullptr;
  void (*setReceiver_)(HWND) = nullptr;
  void (*setWatch_)(HWND, HWND) = nullptr;
  void (*beat_)() = nullptr;
  void (*setInterest_)(DWORD) = nullptr;
  DWORD (*offersMade_)() = nullptr;
};

}  // namespace tolvane
