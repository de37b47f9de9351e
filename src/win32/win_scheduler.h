// Timers on a hidden message-only window: one SetTimer id per timer, WM_TIMER to its callback.
// A timer whose interval is below the system's timer resolution (the 1 ms one-shots that carry an
// action out of a hook callback) would still wait about 10 ms for WM_TIMER: its first tick comes
// from a message posted to this window instead, as soon as the thread is free again, and only a
// timer still enabled after that tick goes on with SetTimer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/scheduler.h"
#include "win32/message_window.h"

namespace tolvane {

class WinScheduler : public Scheduler, private MessageWindow {
 public:
  WinScheduler();

  // The scheduler must outlive its timers.
  std::unique_ptr<Timer> CreateTimer(const std::string& name,
                                     std::function<void()> onTick) override;
  void Pause(std::uint32_t milliseconds) override;

 private:
  friend class WinTimer;
  using Callback = std::shared_ptr<std::function<void()>>;

  struct Running {
    Callback onTick;
    std::uint32_t interval;
    // Renewed by every start, so that a tick posted for an earlier start does nothing.
    std::uint32_t generation;
  };

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Start(UINT_PTR id, std::uint32_t interval, Callback onTick);
  void Stop(UINT_PTR id);
  void Tick(UINT_PTR id);
  void OnPostedTick(UINT_PTR id, std::uint32_t generation);

  UINT_PTR nextId_ = 1;
  std::uint32_t lastGeneration_ = 0;
  // The running timers only; a stopped timer's late WM_TIMER or posted tick finds nothing here.
  std::unordered_map<UINT_PTR, Running> running_;
};

}  // namespace tolvane
