// The hook library of this program's bitness as this process uses it: loaded from beside the
// executable, with its entries; the site of the hooks on a CAD of this bitness.
#pragma once

#include <cstdint>
#include <string>

#include "win32/hook_site.h"
#include "win32/windows_api.h"

namespace tolvane {

class HookLibrary : public HookSite {
 public:
  // Looked for in `folder` (with its trailing backslash), beside the executable when empty.
  explicit HookLibrary(std::string folder = {});
  ~HookLibrary() override;
  HookLibrary(const HookLibrary&) = delete;
  HookLibrary& operator=(const HookLibrary&) = delete;

  // The full path it is loaded from.
  const std::string& Path() const { return path_; }
  // Loads the library the first time; throws HookLibraryError when it is missing, cannot be
  // loaded or lacks an entry.
  void Load();
  bool Loaded() const { return module_ != nullptr; }

  // Loads the library first.
  std::uintptr_t SetHook(HookKind kind, DWORD threadId) override;
  void RemoveHook(std::uintptr_t hook) override;

  // The windows the copies inside the CAD report to; nullptr stops them. Nothing happens while the
  // library is not loaded.
  void SetReceiver(HWND receiver) override;
  void SetWatch(HWND watched, HWND watcher) override;
  // Stamps the heartbeat: this thread runs and answers (see hook_protocol.h). SetReceiver stamps
  // it too, and clears it with the receiver.
  void Beat() override;
  // Which messages the copies inside the CAD offer (kOffer… of platform/hook_interest.h).
  void SetInterest(std::uint32_t interest) override;
  // How many offers the copies inside the CAD have made so far, answered or not.
  std::uint32_t OffersMade() override;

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
