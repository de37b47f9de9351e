/*
 * Classifies a mouse movement into eight compass sectors from its angle, with screen y flipped so
 * that up is positive. Also measures pixel distances.
 */
#include "input/direction.h"

#include <cmath>

namespace tolvane {
namespace {

constexpr double kPi = 3.14159265358979;

// Degrees counter-clockwise from the right; screen y grows downwards, so up is positive here.
double AngleOf(double dx, double dy) {
  if (dx == 0) return dy > 0 ? 90 : 270;
  double angle = std::atan(dy / dx) * 180 / kPi;
  if (dx < 0) angle += 180;
  // Quadrant fix-up: dx −1, dy 1 gives −45 + 180 = 135; dx 1, dy −1 gives −45 + 360 = 315.
  if (dx > 0 && dy <= 0) angle += 360;
  return angle;
}

}  // namespace

std::int16_t ClassifyDirection(Point current, Point reference, double t) {
  double angle = AngleOf(current.x - reference.x, reference.y - current.y);
  if (angle >= 360 - t || angle <= t) return 1;
  // With tolerance 22.5, angle 315 is past 292.5, so it is lower right.
  if (angle > 270 + t) return 2;
  if (angle > 270 - t) return 3;
  if (angle > 180 + t) return 4;
  if (angle > 180 - t) return 5;
  if (angle > 90 + t) return 6;
  if (angle > 90 - t) return 7;
  return 8;
}

double Distance(Point a, Point b) {
  return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}

}  // namespace tolvane
