// Plane geometry the simulated CAD needs for picking, extents and rotation.
#pragma once

#include <optional>

#include "sim/sim_cad.h"

namespace tolvane::sim {

struct CadBox {
  CadPoint min;
  CadPoint max;
};

double Distance(CadPoint a, CadPoint b);
// How far the point lies from the object's drawn shape (a circle's ring, a line's segment).
double DistanceToObject(const CadObject& object, CadPoint point);
// The smallest box around the object's drawn shape.
CadBox BoundsOf(const CadObject& object);
CadBox Enclose(CadBox box, CadBox other);
CadPoint RotateAbout(CadPoint point, CadPoint base, double degrees);
// Counter-clockwise angle in degrees from `from` towards `to`.
double AngleTowards(CadPoint from, CadPoint to);
// The point moved onto the horizontal or the vertical through `from`, whichever lies nearer.
CadPoint AlongAxis(CadPoint from, CadPoint to);
// The circle through three points; nothing when they lie on one line.
std::optional<CadPoint> CentreThrough(CadPoint a, CadPoint b, CadPoint c);

}  // namespace tolvane::sim
