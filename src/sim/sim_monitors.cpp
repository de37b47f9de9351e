/*
 * Picks the monitor for a point or a rectangle: the one sharing the largest area with it or, when
 * none overlaps, the one at the smallest squared distance.
 */
#include "sim/sim_monitors.h"

#include <algorithm>
#include <cstdint>

namespace tolvane::sim {
namespace {

std::int64_t Overlap(const Rect& a, const Rect& b) {
  std::int64_t width = std::min(a.right, b.right) - std::max(a.left, b.left);
  std::int64_t height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  // Rectangles that only touch, or do not meet, share no area.
  return width > 0 && height > 0 ? width * height : 0;
}

// How far the rectangle lies outside the monitor, squared; 0 when they touch or overlap.
std::int64_t DistanceSquared(const Rect& rect, const Rect& screen) {
  auto gap = [](std::int64_t low, std::int64_t high, std::int64_t from, std::int64_t to) {
    // The gap on an axis is how far one span ends before the other begins: x 1300 to 1310 against
    // a screen from 0 to 1280 is 20 away.
    return std::max<std::int64_t>({from - high, low - to, 0});
  };
  std::int64_t dx = gap(rect.left, rect.right, screen.left, screen.right);
  std::int64_t dy = gap(rect.top, rect.bottom, screen.top, screen.bottom);
  return dx * dx + dy * dy;
}

}  // namespace

void SimMonitors::Set(std::vector<SimMonitor> monitors) {
  // An empty list is ignored, so front() always has a monitor.
  if (!monitors.empty()) monitors_ = std::move(monitors);
}

const SimMonitor& SimMonitors::At(Point point) const {
  // A point is the one-pixel rectangle at it.
  return Of({point.x, point.y, point.x + 1, point.y + 1});
}

const SimMonitor& SimMonitors::Of(const Rect& window) const {
  const SimMonitor* best = &monitors_.front();
  std::int64_t bestOverlap = 0;
  for (const SimMonitor& monitor : monitors_) {
    std::int64_t overlap = Overlap(window, monitor.screen);
    // A strict comparison keeps the earlier monitor on a tie. With kPrimaryMonitor and
    // kSecondMonitor set, the point (1280, 5) lands on the second, since its pixel overlaps the
    // primary with zero width.
    if (overlap > bestOverlap) {
      best = &monitor;
      bestOverlap = overlap;
    }
  }
  if (bestOverlap > 0) return *best;
  return *std::min_element(monitors_.begin(), monitors_.end(),
                           [&](const SimMonitor& a, const SimMonitor& b) {
                             return DistanceSquared(window, a.screen) <
                                    DistanceSquared(window, b.screen);
                           });
}

}  // namespace tolvane::sim
