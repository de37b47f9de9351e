/*
 * StartingLayers builds the starting drawing's layer list on its first call as a function-local
 * static and returns a reference to that same list on every call after.
 */
#include "standin/starting_drawing.h"

namespace tolvane::standin {
namespace {

// Every layer plots unless its caller passes false, which only "補助線" and "Defpoints" do.
sim::CadLayer Layer(const char* name, int colour, const char* linetype, const char* lineweight,
                    bool plot = true) {
  sim::CadLayer layer;
  layer.name = name;
  layer.colour = colour;
  layer.linetype = linetype;
  layer.lineweight = lineweight;
  layer.plot = plot;
  return layer;
}

}  // namespace

const std::vector<sim::CadLayer>& StartingLayers() {
  static const std::vector<sim::CadLayer> layers = {
      Layer("通り芯", 1, "CENTER", "0.13"),
      Layer("壁", 7, "Continuous", "0.50"),
      Layer("建具", 3, "Continuous", "0.25"),
      Layer("寸法", 4, "Continuous", "0.18"),
      Layer("文字", 7, "Continuous", "Default"),
      Layer("家具", 6, "Continuous", "0.18"),
      Layer("設備", 5, "HIDDEN", "0.18"),
      Layer("補助線", 8, "DASHED", "Default", false),
      Layer("A-WALL", 2, "Continuous", "0.35"),
      Layer("A-DOOR", 30, "Continuous", "0.25"),
      Layer("A-GRID", 1, "CENTER", "Default"),
      Layer("Defpoints", 7, "Continuous", "Default", false),
  };
  return layers;
}

}  // namespace tolvane::standin
