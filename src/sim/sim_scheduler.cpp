/*
 * Runs the virtual timers. Each SimTimer enters itself in the scheduler's map by name on
 * construction and leaves it on destruction. Advance repeatedly picks the earliest due timer,
 * brings the clock to its due time, ticks it and calls the after-tick hook, then spends the rest
 * of the span.
 */
#include "sim/sim_scheduler.h"

#include <algorithm>

namespace tolvane::sim {

class SimScheduler::SimTimer : public Timer {
 public:
  SimTimer(SimScheduler& scheduler, std::string name, std::function<void()> onTick)
      : scheduler_(scheduler), name_(std::move(name)), onTick_(std::move(onTick)) {
    scheduler_.timers_[name_] = this;
  }
  ~SimTimer() override { scheduler_.timers_.erase(name_); }

  // Any call restarts the count from now, even with the same interval.
  void SetInterval(std::uint32_t milliseconds) override {
    interval_ = milliseconds;
    Restart();
  }
  std::uint32_t Interval() const override { return interval_; }
  // Changing the state restarts the due time; setting the same state again keeps it.
  void SetEnabled(bool enabled) override {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Restart();
  }
  bool Enabled() const override { return enabled_; }

  // Interval 0 keeps a timer from ever being due, whatever its due time.
  bool Due(std::uint64_t at) const { return enabled_ && interval_ > 0 && due_ <= at; }
  std::uint64_t DueAt() const { return due_; }
  // A late tick is not caught up: the next one comes an interval after it, as WM_TIMER does.
  void Tick() {
    // With interval 100 and due time 1000, a tick at 1250 sets the next due time to 1350.
    due_ = std::max(due_, scheduler_.Now()) + interval_;
    onTick_();
  }

 private:
  void Restart() { due_ = scheduler_.Now() + interval_; }

  SimScheduler& scheduler_;
  std::string name_;
  std::function<void()> onTick_;
  std::uint32_t interval_ = 0;
  bool enabled_ = false;
  std::uint64_t due_ = 0;
};

// The map is scanned afresh each round, so timers created or destroyed by a tick are seen, and a
// timer that falls due again before the target ticks again in the same call. On equal due times
// the timer first in name order wins, since only a strictly earlier one replaces the choice.
void SimScheduler::Advance(std::uint64_t milliseconds) {
  std::uint64_t target = Now() + milliseconds;
  for (;;) {
    SimTimer* next = nullptr;
    for (auto& [name, timer] : timers_) {
      if (timer->Due(target) && (!next || timer->DueAt() < next->DueAt())) next = timer;
    }
    if (!next) break;
    // A tick that fell due while the thread was busy runs as soon as it is free again.
    if (next->DueAt() > Now()) clock_.Spend(next->DueAt() - Now());
    next->Tick();
    if (afterTick_) afterTick_();
  }
  clock_.Spend(target - Now());
}

Timer* SimScheduler::Find(const std::string& name) {
  auto found = timers_.find(name);
  return found == timers_.end() ? nullptr : found->second;
}

std::unique_ptr<Timer> SimScheduler::CreateTimer(const std::string& name,
                                                 std::function<void()> onTick) {
  return std::make_unique<SimTimer>(*this, name, std::move(onTick));
}

}  // namespace tolvane::sim
