// The window hook on the CAD's thread: the hook library of the CAD's bitness set with
// WH_GETMESSAGE on that thread (here or by the helper of the other bitness, hook_site.h), its
// offers answered by a receiver window of this thread, which also keeps the heartbeat going while
// linked.
#pragma once

#include <functional>
#include <memory>

#include "platform/window_hook.h"
#include "win32/hook_site.h"
#include "win32/hook_receiver.h"

namespace tolvane {

class WinWindowHook : public WindowHook {
 public:
  WinWindowHook() = default;
  ~WinWindowHook() override { SwitchOff(); }
  WinWindowHook(const WinWindowHook&) = delete;
  WinWindowHook& operator=(const WinWindowHook&) = delete;

  // Throws when the library cannot be loaded or the thread cannot be hooked.
  void SwitchOn(std::uint32_t threadId, std::function<void(HookMessage&)> onMessage) override;
  void SwitchOff() override;
  bool OfferAwaited() const override { return !receiver_ || receiver_->OfferAwaited(); }
  void SetInterest(std::uint32_t interest) override;

 private:
  // Where the hook is set, while it is.
  HookSite* site_ = nullptr;
  std::unique_ptr<HookReceiver> receiver_;
  std::uintptr_t hook_ = 0;
  std::uint32_t interest_ = kOfferAll;
};

}  // namespace tolvane
