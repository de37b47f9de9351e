#include "win32/win_scheduler.h"

#include "core/guard.h"
#include "win32/pending_messages.h"

namespace tolvane {
namespace {

// wParam: the timer's id; lParam: the generation of the start that posted it.
constexpr UINT kPostedTick = WM_APP + 1;

}  // namespace

class WinTimer : public Timer {
 public:
  WinTimer(WinScheduler& scheduler, UINT_PTR id, std::function<void()> onTick)
      : scheduler_(scheduler),
        id_(id),
        onTick_(std::make_shared<std::function<void()>>(std::move(onTick))) {}
  ~WinTimer() override { scheduler_.Stop(id_); }
  WinTimer(const WinTimer&) = delete;
  WinTimer& operator=(const WinTimer&) = delete;

  void SetInterval(std::uint32_t milliseconds) override {
    interval_ = milliseconds;
    Apply();
  }
  std::uint32_t Interval() const override { return interval_; }
  void SetEnabled(bool enabled) override {
    enabled_ = enabled;
    Apply();
  }
  bool Enabled() const override { return enabled_; }

 private:
  // As a timer control: it runs while enabled with an interval above 0, and setting either
  // restarts the count.
  void Apply() {
    if (enabled_ && interval_ > 0) {
      scheduler_.Start(id_, interval_, onTick_);
    } else {
      scheduler_.Stop(id_);
    }
  }

  WinScheduler& scheduler_;
  UINT_PTR id_;
  std::shared_ptr<std::function<void()>> onTick_;
  std::uint32_t interval_ = 0;
  bool enabled_ = false;
};

WinScheduler::WinScheduler() {
  Create(L"Tolvane.Scheduler", L"", 0, 0, 0, 0, HWND_MESSAGE);
}

std::unique_ptr<Timer> WinScheduler::CreateTimer(const std::string&,
                                                 std::function<void()> onTick) {
  return std::make_unique<WinTimer>(*this, nextId_++, std::move(onTick));
}

void WinScheduler::Start(UINT_PTR id, std::uint32_t interval, Callback onTick) {
  // A start while running begins the count again: the earlier start's tick must not come.
  KillTimer(Handle(), id);
  std::uint32_t generation = ++lastGeneration_;
  running_[id] = {std::move(onTick), interval, generation};
  if (interval >= USER_TIMER_MINIMUM ||
      !PostMessageW(Handle(), kPostedTick, id, static_cast<LPARAM>(generation))) {
    SetTimer(Handle(), id, interval, nullptr);
  }
}

void WinScheduler::Stop(UINT_PTR id) {
  if (running_.erase(id) > 0) KillTimer(Handle(), id);
}

void WinScheduler::Tick(UINT_PTR id) {
  auto found = running_.find(id);
  if (found == running_.end()) return;
  // Held here so the callback lives on when its timer is destroyed inside its own tick.
  Callback onTick = found->second.onTick;
  RunGuarded([&] { (*onTick)(); });
}

void WinScheduler::OnPostedTick(UINT_PTR id, std::uint32_t generation) {
  auto found = running_.find(id);
  if (found == running_.end() || found->second.generation != generation) return;
  Tick(id);
  // Still enabled and not started again inside its tick: it ticks on, as any timer does.
  found = running_.find(id);
  if (found != running_.end() && found->second.generation == generation) {
    SetTimer(Handle(), id, found->second.interval, nullptr);
  }
}

LRESULT WinScheduler::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      Tick(wParam);
      return 0;
    case kPostedTick:
      OnPostedTick(wParam, static_cast<std::uint32_t>(lParam));
      return 0;
    default:
      return MessageWindow::HandleMessage(message, wParam, lParam);
  }
}

void WinScheduler::Pause(std::uint32_t milliseconds) {
  DWORD until = GetTickCount() + milliseconds;
  for (;;) {
    DWORD now = GetTickCount();
    if (static_cast<std::int32_t>(until - now) <= 0) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, until - now, QS_ALLINPUT);
    if (!DispatchPendingMessages()) return;
  }
}

}  // namespace tolvane
