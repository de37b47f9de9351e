/*
 * Plane geometry for picking, extents, rotation and drawing: distances from a point to an object's
 * drawn shape, bounding boxes and their union, rotation about a base point, direction angles,
 * snapping onto an axis, and the centre of the circle through three points. Angles come in and go
 * out in degrees; the trigonometry converts them to radians.
 */
#include "sim/sim_cad_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolvane::sim {
namespace {

double DistanceToSegment(CadPoint point, CadPoint a, CadPoint b) {
  double dx = b.x - a.x;
  double dy = b.y - a.y;
  double lengthSquared = dx * dx + dy * dy;
  // A zero-length segment is a single point, and checking it first avoids dividing by zero.
  if (lengthSquared == 0) return Distance(point, a);
  // Projects the point onto the segment as a fraction of its length and clamps that fraction to
  // the ends: for a = (0,0), b = (10,0) and point (15,3), 1.5 becomes 1 and the distance to (10,0)
  // is about 5.83.
  double along = ((point.x - a.x) * dx + (point.y - a.y) * dy) / lengthSquared;
  along = std::clamp(along, 0.0, 1.0);
  return Distance(point, {a.x + along * dx, a.y + along * dy});
}

}  // namespace

double Distance(CadPoint a, CadPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

double DistanceToObject(const CadObject& object, CadPoint point) {
  // An object without points is infinitely far away, so PickObject can never pick it.
  if (object.points.empty()) return INFINITY;
  // A circle is measured to its ring: with centre (0,0) and radius 10, the point (12,0) lies 2
  // away, and so does the centre itself, at 10 - 10 = 0 from nothing but 10 from the ring.
  if (object.kind == "CIRCLE") return std::abs(Distance(object.points[0], point) - object.radius);
  if (object.points.size() == 1) return Distance(object.points[0], point);
  // A line, and a dimension by its measured span.
  return DistanceToSegment(point, object.points[0], object.points[1]);
}

CadBox BoundsOf(const CadObject& object) {
  if (object.kind == "CIRCLE" && !object.points.empty()) {
    CadPoint centre = object.points[0];
    return {{centre.x - object.radius, centre.y - object.radius},
            {centre.x + object.radius, centre.y + object.radius}};
  }
  // The box starts at the first point, so any object that is not a circle must have at least one
  // point.
  CadBox box{object.points.front(), object.points.front()};
  for (CadPoint point : object.points) box = Enclose(box, {point, point});
  return box;
}

CadBox Enclose(CadBox box, CadBox other) {
  return {{std::min(box.min.x, other.min.x), std::min(box.min.y, other.min.y)},
          {std::max(box.max.x, other.max.x), std::max(box.max.y, other.max.y)}};
}

CadPoint RotateAbout(CadPoint point, CadPoint base, double degrees) {
  // Counter-clockwise rotation: (10,0) turned 90 degrees about (0,0) comes to (0,10), up to
  // rounding.
  double radians = degrees * std::numbers::pi / 180;
  double dx = point.x - base.x;
  double dy = point.y - base.y;
  return {base.x + dx * std::cos(radians) - dy * std::sin(radians),
          base.y + dx * std::sin(radians) + dy * std::cos(radians)};
}

double AngleTowards(CadPoint from, CadPoint to) {
  return std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi;
}

CadPoint AlongAxis(CadPoint from, CadPoint to) {
  // A tie goes to the horizontal: from (0,0) towards (5,3) gives (5,0), and towards (3,3) gives
  // (3,0).
  if (std::abs(to.x - from.x) >= std::abs(to.y - from.y)) return {to.x, from.y};
  return {from.x, to.y};
}

std::optional<CadPoint> CentreThrough(CadPoint a, CadPoint b, CadPoint c) {
  // d is zero exactly when the points are collinear, and tiny values are treated the same way; a =
  // (0,0), b = (2,0), c = (0,2) give d = 8 and the centre (1,1).
  double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  if (std::abs(d) < 1e-12) return std::nullopt;
  double a2 = a.x * a.x + a.y * a.y;
  double b2 = b.x * b.x + b.y * b.y;
  double c2 = c.x * c.x + c.y * c.y;
  return CadPoint{(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                  (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
}

}  // namespace tolvane::sim
