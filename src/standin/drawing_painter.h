// The drawing's objects painted plainly: lines and circles in their layer's colour, pre-selected
// ones dotted, nothing of layers that are off.
#pragma once

#include "sim/sim_cad.h"
#include "standin/view_mapping.h"
#include "win32/windows_api.h"

namespace tolvane::standin {

void PaintDrawing(HDC context, const RECT& area, const sim::SimCad& cad,
                  const ViewMapping& mapping);

}  // namespace tolvane::standin
