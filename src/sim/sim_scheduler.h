// Timers on a virtual clock that the test advances. An enabled timer with interval n ticks n ms
// after it was enabled (or its interval changed) and every n ms after that; interval 0 never ticks.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/scheduler.h"

namespace tolvane::sim {

class SimScheduler : public Scheduler {
 public:
  SimScheduler() = default;
  SimScheduler(const SimScheduler&) = delete;
  SimScheduler& operator=(const SimScheduler&) = delete;

  std::uint64_t Now() const { return now_; }
  // Runs every tick that falls due within the next `milliseconds`, in time order.
  void Advance(std::uint64_t milliseconds);
  // The timer of that name, or nullptr.
  Timer* Find(const std::string& name);

  std::unique_ptr<Timer> CreateTimer(const std::string& name,
                                     std::function<void()> onTick) override;

 private:
  class SimTimer;
  friend class SimTimer;

  std::uint64_t now_ = 0;
  std::map<std::string, SimTimer*> timers_;
};

}  // namespace tolvane::sim
