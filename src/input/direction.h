// The direction of a mouse movement: 1 right, 2 lower right, 3 down, 4 lower left, 5 left,
// 6 upper left, 7 up, 8 upper right. Odd values are axes; the axis sectors are 2 × tolerance wide.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace tolvane {

std::int16_t ClassifyDirection(Point current, Point reference, double toleranceDegrees);
inline bool IsDiagonal(std::int16_t direction) { return direction % 2 == 0; }

// Euclidean distance in pixels.
double Distance(Point a, Point b);

}  // namespace tolvane
