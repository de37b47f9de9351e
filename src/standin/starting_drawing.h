// The drawing the stand-in CAD opens with: the layers of a small architectural plan, named in
// Japanese and English as real drawings mix them, with their colours, linetypes and lineweights,
// so that a layer import has something to show.
#pragma once

#include <vector>

#include "sim/sim_cad.h"

namespace tolvane::standin {

// The named layers besides "0", in the order the drawing made them.
const std::vector<sim::CadLayer>& StartingLayers();

}  // namespace tolvane::standin
