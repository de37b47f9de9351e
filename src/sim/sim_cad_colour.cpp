/*
 * Maps the CAD's colour numbers to the names of the seven named colours, and reads a colour back
 * from text. That text may be a name in Japanese or English, or a whole number from 1 to 255.
 */
#include "sim/sim_cad_colour.h"

#include <cmath>

#include "base/text.h"
#include "sim/sim_cad_input.h"

namespace tolvane::sim {
namespace {

struct NamedColour {
  const char* japanese;
  const char* english;
};

constexpr NamedColour kNamedColours[] = {{"赤", "RED"},     {"黄", "YELLOW"},  {"緑", "GREEN"},
                                         {"シアン", "CYAN"}, {"青", "BLUE"},    {"マゼンタ", "MAGENTA"},
                                         {"白", "WHITE"}};

}  // namespace

std::string ColourName(int colour) {
  // Colour n has its names at index n-1 of the table, so 1 gives "赤" and 7 gives "白"; 0, and any
  // number from 8 up, gives empty text.
  return colour >= 1 && colour <= 7 ? kNamedColours[colour - 1].japanese : "";
}

std::optional<int> ReadColour(const std::string& text) {
  std::string wanted = UCase(Trim(text));
  for (int colour = 1; colour <= 7; ++colour) {
    if (wanted == kNamedColours[colour - 1].japanese || wanted == kNamedColours[colour - 1].english) {
      return colour;
    }
  }
  std::optional<double> number = ReadNumber(wanted);
  // Names are tried first. After that, "3" reads as 3, while "2.5", "0" and "256" each give
  // nothing.
  if (!number || *number != std::floor(*number) || *number < 1 || *number > 255) {
    return std::nullopt;
  }
  return static_cast<int>(*number);
}

}  // namespace tolvane::sim
