// Reading what is entered at the simulated CAD's prompts: keywords, numbers, points and layer
// name patterns.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/sim_cad.h"
#include "sim/sim_cad_task.h"

namespace tolvane::sim {

// The entered text is the keyword, without regard to case; a leading "_" (the English keyword)
// is accepted.
bool IsKeyword(const CadInput& input, const std::string& keyword);
// The whole text, blanks at the ends aside, as a number.
std::optional<double> ReadNumber(const std::string& text);
// A clicked point, or typed "x,y", or "@dx,dy" relative to the last point.
std::optional<CadPoint> ReadPoint(const CadInput& input, CadPoint lastPoint);
// The comma-separated names, trimmed; empty pieces are dropped.
std::vector<std::string> SplitNames(const std::string& text);
// A number as the CAD prints it in prompts and messages: no trailing zeros ("10", "2.5").
std::string FormatNumber(double value);

}  // namespace tolvane::sim
