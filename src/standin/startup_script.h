// "/b <script>" on the stand-in's command line, as the CAD takes it: after start the script's
// lines arrive as command-line input, each line typed and ended with Enter, and a line "QUIT"
// ends the CAD.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/sim_cad.h"

namespace tolvane::standin {

// The script named after "/b" in the command line's arguments; nothing without one.
std::optional<std::wstring> StartupScriptPath(const std::vector<std::wstring>& arguments);
// The script's lines, read as CP932; nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadStartupScript(const std::wstring& path);
// Types the lines into the CAD up to a line that quits it; false when one did.
bool RunStartupScript(sim::SimCad& cad, const std::vector<std::string>& lines);

}  // namespace tolvane::standin
