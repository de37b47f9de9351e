#include "win32/win_window_hook.h"

#include <stdexcept>

namespace tolvane {

void WinWindowHook::SwitchOn(std::uint32_t threadId,
                             std::function<void(HookMessage&)> onMessage) {
  // Thread 0 would hook every thread of the desktop.
  if (threadId == 0) throw std::invalid_argument("no thread to hook");
  HookSite& site = HookSiteFor(threadId);
  SwitchOff();
  site_ = &site;
  if (!receiver_) receiver_ = std::make_unique<HookReceiver>();
  receiver_->SetCallback(std::move(onMessage));
  try {
    hook_ = site.SetHook(HookKind::Messages, threadId);
  } catch (const std::exception&) {
    SwitchOff();
    throw;
  }
  if (!hook_) {
    SwitchOff();
    throw std::runtime_error("the thread could not be hooked");
  }
  site.SetInterest(interest_);
  // Stamps the first beat; the receiver's timer renews it while this thread runs.
  site.SetReceiver(receiver_->Handle());
  receiver_->SetHeartbeat([&site] { site.Beat(); });
}

void WinWindowHook::SwitchOff() {
  if (receiver_) receiver_->SetHeartbeat(nullptr);
  if (site_) {
    // The system removes the hook itself when the hooked thread ends: a failure here is expected.
    site_->RemoveHook(hook_);
    // Offers already on their way are answered "pass" from now on; the heartbeat goes with the
    // receiver.
    site_->SetReceiver(nullptr);
  }
  site_ = nullptr;
  hook_ = 0;
  if (receiver_) receiver_->SetCallback(nullptr);
}

void WinWindowHook::SetInterest(std::uint32_t interest) {
  interest_ = interest;
  // Only while linked: the section is shared with every other user of the library.
  if (site_) site_->SetInterest(interest);
}

}  // namespace tolvane
