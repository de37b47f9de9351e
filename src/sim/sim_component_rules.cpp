/*
 * Turns the CAD's history and a caller's layer properties into what the component answers with.
 */
#include "sim/sim_component_rules.h"

#include "base/number.h"
#include "base/text.h"

namespace tolvane::sim {

std::optional<std::vector<std::string>> HistoryListing(const std::vector<std::string>& history,
                                                       const std::string& markers) {
  std::vector<std::string> pair = Split(markers, "|");
  if (pair.size() != 2) return std::nullopt;
  size_t start = history.size();
  // Searches backward for the last line containing the first marker; start stays at history.size()
  // when none does.
  for (size_t i = history.size(); i-- > 0;) {
    if (history[i].find(pair[0]) != std::string::npos) {
      start = i;
      break;
    }
  }
  if (start == history.size()) return std::nullopt;
  std::vector<std::string> between;
  // The end marker is looked for only after start. Without it the listing runs to the end of the
  // history. With {"A","x","y","B","z"} and "A|B", the result is {"x\r\ny","x","y"}.
  for (size_t i = start + 1; i < history.size(); ++i) {
    if (history[i].find(pair[1]) != std::string::npos) break;
    between.push_back(history[i]);
  }
  std::vector<std::string> listing{Join(between, "\r\n")};
  listing.insert(listing.end(), between.begin(), between.end());
  return listing;
}

CadLayer LayerOf(const std::string& name, const LayerProperties& properties) {
  CadLayer layer;
  layer.name = name;
  // A colour outside 1–255 becomes 7.
  layer.colour = static_cast<int>(Val(properties.colour));
  if (layer.colour < 1 || layer.colour > 255) layer.colour = 7;
  // An empty linetype leaves the CadLayer's own default.
  if (!properties.linetype.empty()) layer.linetype = properties.linetype;
  std::string weight = UCase(properties.lineweight);
  layer.lineweight = weight.empty() || weight == "DEFAULT" || weight == "既定値"
                         ? "Default"
                         : properties.lineweight;
  // Only "N", in either case, turns plotting off.
  layer.plot = UCase(properties.plot) != "N";
  return layer;
}

}  // namespace tolvane::sim
