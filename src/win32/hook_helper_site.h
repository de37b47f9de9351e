// The hooks on a CAD of the other bitness, set by the helper of that bitness
// (hook/hook_helper_protocol.h), which this object starts beside the executable when a hook is
// first set on the CAD's thread, and again for a new CAD. It asks the helper to end when it goes;
// a helper left behind by a killed Tolvane ends by itself.
#pragma once

#include <string>

#include "win32/hook_site.h"

namespace tolvane {

class HookHelperSite : public HookSite {
 public:
  // The helper is looked for in `folder` (with its trailing backslash), beside the executable
  // when empty.
  explicit HookHelperSite(std::string folder = {});
  ~HookHelperSite() override;
  HookHelperSite(const HookHelperSite&) = delete;
  HookHelperSite& operator=(const HookHelperSite&) = delete;

  // Starts the helper for the thread's process first. Throws HookLibraryError naming the helper
  // when it is missing or does not start, or the library of its bitness when the helper cannot
  // load it.
  std::uintptr_t SetHook(HookKind kind, DWORD threadId) override;
  void RemoveHook(std::uintptr_t hook) override;
  void SetReceiver(HWND receiver) override;
  void SetWatch(HWND watched, HWND watcher) override;
  void Beat() override;
  void SetInterest(std::uint32_t interest) override;
  std::uint32_t OffersMade() override;

  // The helper's process while it runs, for the tests.
  DWORD HelperProcessId() const;

 private:
  void StartFor(DWORD cadProcess);
  void End();
  LRESULT Ask(UINT request, WPARAM wParam = 0, LPARAM lParam = 0) const;

  std::string folder_;
  PROCESS_INFORMATION helper_ = {};
  DWORD cadProcess_ = 0;
  HWND window_ = nullptr;
};

}  // namespace tolvane
