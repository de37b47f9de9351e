// The monitors of the simulated desktop, in desktop pixels, the first one primary. Which monitor a
// point or a window is on follows the system's rule: the one that holds the point, or the larger
// part of the window; else the nearest.
#pragma once

#include <vector>

#include "platform/types.h"

namespace tolvane::sim {

struct SimMonitor {
  Rect screen;
  // The screen less the task bar.
  Rect workArea;
};

// One 1280 x 1024 monitor with a 40-pixel task bar at the bottom.
inline constexpr SimMonitor kPrimaryMonitor{{0, 0, 1280, 1024}, {0, 0, 1280, 984}};
// A 1920 x 1080 monitor right of the primary one, its task bar at the bottom as well.
inline constexpr SimMonitor kSecondMonitor{{1280, 0, 3200, 1080}, {1280, 0, 3200, 1040}};

class SimMonitors {
 public:
  // At least one monitor; an empty list leaves the monitors as they were.
  void Set(std::vector<SimMonitor> monitors);
  const SimMonitor& Primary() const { return monitors_.front(); }
  const SimMonitor& At(Point point) const;
  const SimMonitor& Of(const Rect& window) const;

 private:
  std::vector<SimMonitor> monitors_{kPrimaryMonitor};
};

}  // namespace tolvane::sim
