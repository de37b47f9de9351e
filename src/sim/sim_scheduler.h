// Timers on the virtual clock, run when the test lets the program's thread run. An enabled timer
// with interval n ticks n ms after it was enabled (or its interval changed) and every n ms after
// that; interval 0 never ticks. Outside events due on the way happen in time order with the ticks.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/scheduler.h"
#include "sim/sim_clock.h"

namespace tolvane::sim {

class SimScheduler : public Scheduler {
 public:
  explicit SimScheduler(SimClock& clock) : clock_(clock) {}
  SimScheduler(const SimScheduler&) = delete;
  SimScheduler& operator=(const SimScheduler&) = delete;

  std::uint64_t Now() const { return clock_.Now(); }
  // Runs every tick and outside event that falls due within the next `milliseconds`, in order.
  void Advance(std::uint64_t milliseconds);
  // Called after every tick, as the program's thread goes back to its message loop.
  void SetAfterTick(std::function<void()> afterTick) { afterTick_ = std::move(afterTick); }
  // The timer of that name, or nullptr.
  Timer* Find(const std::string& name);

  std::unique_ptr<Timer> CreateTimer(const std::string& name,
                                     std::function<void()> onTick) override;
  // Time passes and the outside world moves on; the program's own timers wait for its loop.
  void Pause(std::uint32_t milliseconds) override { clock_.Spend(milliseconds); }

 private:
  class SimTimer;
  friend class SimTimer;

  SimClock& clock_;
  std::function<void()> afterTick_;
  std::map<std::string, SimTimer*> timers_;
};

}  // namespace tolvane::sim
