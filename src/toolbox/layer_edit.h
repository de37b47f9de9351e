// The layer edit dialog "画層編集": one entry of the palette, its name and the colour, linetype,
// lineweight and plot setting the layer is made with.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/grid_model.h"

namespace tolvane {

extern const std::array<const char*, 7> kLayerLinetypes;
extern const std::array<const char*, 25> kLayerLineweights;
// "1 (Red)" … "7 (White)", then "8" … "255": entry i stands for colour i + 1.
std::vector<std::string> LayerColourEntries();

// What the dialog shows when it opens on a slot.
struct LayerEditFields {
  std::string name;
  int colourEntry = 6;
  std::string linetype;
  int lineweightEntry = 0;
  bool plot = true;
};

LayerEditFields OpenLayerEdit(const GridModel& grid, int row, int column);

// OK: the fields as the user left them written into the slot.
void ApplyLayerEdit(GridModel& grid, int row, int column, const std::string& name,
                    const std::string& colourText, const std::string& linetype,
                    const std::string& lineweight, bool plot);

}  // namespace tolvane
