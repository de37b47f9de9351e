// The text the "?" option of -LAYER writes into the history: a header, one line per layer and
// the current layer.
#pragma once

#include <string>
#include <vector>

#include "sim/sim_cad_drawing.h"

namespace tolvane::sim {

// The listing of the layers matching the comma-separated wildcard patterns, sorted by name.
std::vector<std::string> LayerListing(CadDrawing& drawing, const std::string& patterns);

}  // namespace tolvane::sim
