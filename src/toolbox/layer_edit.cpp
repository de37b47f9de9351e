/*
 * Converts between a palette slot, whose data holds "colour|linetype|lineweight|plot||", and the
 * fields of the layer edit dialog: OpenLayerEdit reads the slot into list entries, and
 * ApplyLayerEdit writes the dialog's values back in the same six-field layout.
 */
#include "toolbox/layer_edit.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"

namespace tolvane {
namespace {

constexpr int kColours = 255;
constexpr int kWhiteEntry = 6;

// Colour 7 and the others the CAD knows; a colour outside them shows as white.
int ColourEntryOf(const std::string& colour) {
  double value = Val(colour);
  // Colours 1 to 255 map to entry colour − 1, so "7" gives entry 6. Anything outside that range,
  // such as "300", also gives entry 6, which is white. A fractional value is truncated.
  if (value < 1 || value > kColours) return kWhiteEntry;
  return static_cast<int>(value) - 1;
}

int LineweightEntryOf(const std::string& lineweight) {
  if (lineweight.empty() || UCase(lineweight) == "DEFAULT") return 0;
  int found = 0;
  for (int entry = 1; entry < static_cast<int>(kLayerLineweights.size()); ++entry) {
    // Values are compared as numbers, so "0.3", as the listing re-prints it, finds "0.30" at entry
    // 9. A later equal entry would win, and a width not in the table falls back to entry 0,
    // Default.
    if (Val(kLayerLineweights[entry]) == Val(lineweight)) found = entry;
  }
  return found;
}

}  // namespace

const std::array<const char*, 7> kLayerLinetypes = {"Border", "Center",  "Continuous", "Dashed",
                                                    "Divide", "Hidden", "Phantom"};
const std::array<const char*, 25> kLayerLineweights = {
    "Default", "0.00", "0.05", "0.09", "0.13", "0.15", "0.18", "0.20", "0.25",
    "0.30",    "0.35", "0.40", "0.50", "0.53", "0.60", "0.70", "0.80", "0.90",
    "1.00",    "1.06", "1.20", "1.40", "1.58", "2.00", "2.11"};

std::vector<std::string> LayerColourEntries() {
  static const char* const kNames[] = {"Red", "Yellow", "Green", "Cyan", "Blue", "Magenta", "White"};
  std::vector<std::string> entries;
  for (int colour = 1; colour <= kColours; ++colour) {
    std::string entry = std::to_string(colour);
    if (colour <= 7) entry += std::string(" (") + kNames[colour - 1] + ")";
    entries.push_back(entry);
  }
  return entries;
}

LayerEditFields OpenLayerEdit(const GridModel& grid, int row, int column) {
  std::vector<std::string> fields = Split(grid.Data(row, column), "|");
  // A slot whose data does not split into exactly six fields opens with the blank entry's
  // settings.
  if (fields.size() != 6) fields = {"7", "Continuous", "Default", "P", "", ""};
  LayerEditFields edit;
  edit.name = grid.Text(row, column);
  edit.colourEntry = ColourEntryOf(fields[0]);
  edit.linetype = fields[1].empty() ? "Continuous" : fields[1];
  edit.lineweightEntry = LineweightEntryOf(fields[2]);
  // Any plot field other than "N" counts as plotting.
  edit.plot = fields[3] != "N";
  return edit;
}

void ApplyLayerEdit(GridModel& grid, int row, int column, const std::string& name,
                    const std::string& colourText, const std::string& linetype,
                    const std::string& lineweight, bool plot) {
  // The colour text is reduced to the whole number Val reads from it.
  std::string colour = Digits(static_cast<std::int64_t>(Val(colourText)));
  grid.SetText(row, column, name);
  grid.SetData(row, column,
               colour + "|" + linetype + "|" + lineweight + "|" + (plot ? "P" : "N") + "||");
}

}  // namespace tolvane
