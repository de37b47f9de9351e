// The window hook and the CAD-window watch over the simulated desktop.
#pragma once

#include "platform/window_hook.h"
#include "sim/sim_desktop.h"

namespace tolvane::sim {

class SimWindowHook : public WindowHook {
 public:
  explicit SimWindowHook(SimDesktop& desktop) : desktop_(desktop) {}
  void SwitchOn(std::uint32_t threadId, std::function<void(HookMessage&)> onMessage) override {
    desktop_.SetThreadHook(threadId, std::move(onMessage));
  }
  void SwitchOff() override { desktop_.ClearThreadHook(); }

 private:
  SimDesktop& desktop_;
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
