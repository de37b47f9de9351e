// The window hook and the CAD-window watch over the simulated desktop.
#pragma once

#include "platform/window_hook.h"
#include "sim/sim_desktop.h"

namespace tolvane::sim {

class SimWindowHook : public WindowHook {
 public:
  explicit SimWindowHook(SimDesktop& desktop) : desktop_(desktop) {}
  void SwitchOn(std::uint32_t threadId, std::function<void(HookMessage&)> onMessage) override {
    if (!missingLibrary_.empty()) throw HookLibraryError(missingLibrary_, false);
    desktop_.SetThreadHook(threadId, [this, onMessage](HookMessage& message) {
      // As the hook library decides: what the program has no use for passes unoffered.
      if (!Offered(interest_, message.message, message.wParam, message.lParam)) return;
      HookMessage offered = message;
      onMessage(message);
      // The thread gave up waiting meanwhile: it took the message as it was, whatever the answer.
      if (!OfferAwaited()) message = offered;
    });
  }
  void SwitchOff() override { desktop_.ClearThreadHook(); }
  bool OfferAwaited() const override { return !answerTooLate_ || !answerTooLate_(); }
  void SetInterest(std::uint32_t interest) override { interest_ = interest; }
  std::uint32_t Interest() const { return interest_; }

  // The hook library is not at `path`: switching on fails; empty: it is there.
  void SetLibraryMissing(std::string path) { missingLibrary_ = std::move(path); }
  // Asked at the end of each answer: true when the hooked thread gave up waiting meanwhile.
  void SetAnswerTooLate(std::function<bool()> tooLate) { answerTooLate_ = std::move(tooLate); }

 private:
  SimDesktop& desktop_;
  std::string missingLibrary_;
  std::function<bool()> answerTooLate_;
  std::uint32_t interest_ = kOfferAll;
};

class SimCadWindowWatch : public CadWindowWatch {
 public:
  explicit SimCadWindowWatch(SimDesktop& desktop) : desktop_(desktop) {}
  void Watch(WindowHandle window, std::function<void()> onDestroyed) override {
    desktop_.WatchDestroy(window, std::move(onDestroyed));
  }

 private:
  SimDesktop& desktop_;
};

}  // namespace tolvane::sim
