// Timers on a hidden message-only window: one SetTimer id per timer, WM_TIMER to its callback.
#pragma once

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

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Start(UINT_PTR id, std::uint32_t interval, Callback onTick);
  void Stop(UINT_PTR id);

  UINT_PTR nextId_ = 1;
  // The running timers only; a stopped timer's late WM_TIMER finds nothing here.
  std::unordered_map<UINT_PTR, Callback> running_;
};

}  // namespace tolvane
