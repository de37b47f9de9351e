#include "sim/sim_cad_layer_listing.h"

#include <algorithm>

#include "base/text.h"
#include "sim/sim_cad_colour.h"

namespace tolvane::sim {
namespace {

// Columns are padded as the CAD aligns them; at least two blanks always part two fields.
std::string Column(const std::string& text, long width) {
  return text + std::string(std::max(2L, width - Len(text)), ' ');
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string LayerLine(const CadLayer& layer) {
  std::string state = layer.on ? "オン" : "オフ";
  if (layer.plot) state += " -P";
  std::string colour = std::to_string(layer.colour);
  if (!ColourName(layer.colour).empty()) colour += " (" + ColourName(layer.colour) + ")";
  std::string line = Column(Quoted(layer.name), 24) + Column(state, 10) + Column(colour, 12) +
                     Column(Quoted(layer.linetype), 20) +
                     (layer.lineweight == "Default" ? "既定値" : layer.lineweight);
  // A layer of an attached reference names the reference it depends on.
  long bar = InStr(layer.name, "|");
  if (bar > 0) {
    std::string reference = layer.xref.empty() ? Left(layer.name, bar - 1) : layer.xref;
    line += "  従属  " + Quoted(reference);
  }
  return line;
}

}  // namespace

std::vector<std::string> LayerListing(CadDrawing& drawing, const std::string& patterns) {
  // Sorted on names upper-cased once each: a drawing may list thousands of layers.
  std::vector<std::pair<std::string, const CadLayer*>> layers;
  for (const CadLayer* layer : drawing.MatchLayers(patterns)) {
    layers.emplace_back(UCase(layer->name), layer);
  }
  std::sort(layers.begin(), layers.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> lines;
  lines.push_back(Column("画層名", 24) + Column("状態", 10) + Column("色", 12) +
                  Column("線種", 20) + "線の太さ");
  for (const auto& [key, layer] : layers) lines.push_back(LayerLine(*layer));
  lines.push_back("現在の画層: " + Quoted(drawing.CurrentLayer()));
  return lines;
}

}  // namespace tolvane::sim
