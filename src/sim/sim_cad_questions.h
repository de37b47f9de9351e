// Questions several commands of the simulated CAD ask in the same way.
#pragma once

#include <optional>
#include <string>

#include "sim/sim_cad_engine.h"

namespace tolvane::sim {

// Asks until a point is given (it becomes the last point); Enter on nothing gives no point.
CadTask AskPoint(CadEngine& cad, const char* prompt, std::optional<CadPoint>& point);
// A typed number, or the distance from `from` to a given point.
std::optional<double> ReadDistance(const CadInput& input, CadPoint from);

}  // namespace tolvane::sim
