/*
 * Runs the scheduled outside events in time order as virtual time is spent.
 */
#include "sim/sim_clock.h"

namespace tolvane::sim {

void SimClock::At(std::uint64_t at, std::function<void()> event) {
  events_.emplace(at, std::move(event));
}

void SimClock::Spend(std::uint64_t milliseconds) {
  std::uint64_t target = now_ + milliseconds;
  while (!events_.empty() && events_.begin()->first <= target) {
    auto next = events_.begin();
    // An event scheduled before now_ runs without turning the clock back. It is moved out and
    // erased before it runs, so it can schedule further events, and those still run in this Spend
    // if they fall due by target.
    if (next->first > now_) now_ = next->first;
    std::function<void()> event = std::move(next->second);
    events_.erase(next);
    event();
  }
  now_ = target;
}

}  // namespace tolvane::sim
