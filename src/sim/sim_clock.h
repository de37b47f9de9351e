// Virtual time shared by the simulated machine. Time passes when the test advances it, and a little
// with every call into the CAD's component, as a call to another process takes time. What the user
// and the CAD do on their own (typing, moving the mouse, finishing a listing) is scheduled as events
// at a time, so a loop that polls the CAD sees it move on.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace tolvane::sim {

class SimClock {
 public:
  std::uint64_t Now() const { return now_; }

  // Something that happens outside the program at `at` (not before the next moment that passes).
  void At(std::uint64_t at, std::function<void()> event);
  void After(std::uint64_t milliseconds, std::function<void()> event) {
    At(now_ + milliseconds, std::move(event));
  }
  // Lets time pass, running the outside events that fall due on the way, in time order.
  void Spend(std::uint64_t milliseconds);
  bool HasPendingEvents() const { return !events_.empty(); }

 private:
  std::uint64_t now_ = 0;
  std::multimap<std::uint64_t, std::function<void()>> events_;
};

}  // namespace tolvane::sim
