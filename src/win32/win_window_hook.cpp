#include "win32/win_window_hook.h"

#include <stdexcept>

namespace tolvane {

void WinWindowHook::SwitchOn(std::uint32_t threadId,
                             std::function<void(HookMessage&)> onMessage) {
  // Thread 0 would hook every thread of the desktop.
  if (threadId == 0) throw std::invalid_argument("no thread to hook");
  library_.Load();
  SwitchOff();
  if (!receiver_) receiver_ = std::make_unique<HookReceiver>();
  receiver_->SetCallback(std::move(onMessage));
  library_.SetInterest(interest_);
  // Stamps the first beat; the receiver's timer renews it while this thread runs.
  library_.SetReceiver(receiver_->Handle());
  receiver_->SetHeartbeat([this] { library_.Beat(); });
  hook_ = SetWindowsHookExW(WH_GETMESSAGE, library_.GetMsgProc(), library_.Module(), threadId);
  if (!hook_) {
    SwitchOff();
    throw std::runtime_error("the thread could not be hooked");
  }
}

void WinWindowHook::SwitchOff() {
  // The system removes the hook itself when the hooked thread ends: a failure here is expected.
  if (hook_) UnhookWindowsHookEx(hook_);
  hook_ = nullptr;
  if (receiver_) receiver_->SetHeartbeat(nullptr);
  // Offers already on their way are answered "pass" from now on; the heartbeat goes with the
  // receiver.
  if (library_.Loaded()) library_.SetReceiver(nullptr);
  if (receiver_) receiver_->SetCallback(nullptr);
}

void WinWindowHook::SetInterest(std::uint32_t interest) {
  interest_ = interest;
  // Only while linked: the section is shared with every other user of the library.
  if (hook_) library_.SetInterest(interest);
}

}  // namespace tolvane
