// Named timers on the one user-interface thread, as timer controls behave: an enabled timer ticks
// every interval until it is disabled; changing the interval of an enabled timer restarts it; an
// interval of 0 never ticks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tolvane {

class Timer {
 public:
  virtual ~Timer() = default;
  virtual void SetInterval(std::uint32_t milliseconds) = 0;
  virtual std::uint32_t Interval() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
};

class Scheduler {
 public:
  virtual ~Scheduler() = default;
  // A disabled timer that calls `onTick` on every tick once enabled.
  virtual std::unique_ptr<Timer> CreateTimer(const std::string& name,
                                             std::function<void()> onTick) = 0;
  // Waits, letting the window messages that arrive meanwhile run (a busy wait for the CAD).
  virtual void Pause(std::uint32_t milliseconds) = 0;
};

}  // namespace tolvane
