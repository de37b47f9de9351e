// The CAD's colour numbers 1..255 and the names of the first seven.
#pragma once

#include <optional>
#include <string>

namespace tolvane::sim {

// "赤" for 1 … "白" for 7; empty for the numbers without a name.
std::string ColourName(int colour);
// A number 1..255, or a colour name in Japanese or English.
std::optional<int> ReadColour(const std::string& text);

}  // namespace tolvane::sim
