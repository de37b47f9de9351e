/*
 * Finds a command's coroutine and its transparent flag by name, first in a fixed table and then
 * among the settable system variables. It also maps the standard aliases to the command names they
 * stand for.
 */
#include "sim/sim_cad_commands.h"

#include <map>

namespace tolvane::sim {

std::optional<CadCommand> FindCadCommand(const std::string& name) {
  // The map is built once, on the first call. Lookup is by exact string, so names must arrive in
  // the case the table uses.
  static const std::map<std::string, CadCommand> kCommands = {
      {"LINE", {DrawLine}},
      {"CIRCLE", {DrawCircle}},
      {"DIM", {DimensionMode}},
      {"DIMLINEAR", {DimensionLinear}},
      {"ERASE", {Erase}},
      {"U", {UndoLast}},
      {"SELECT", {Select}},
      {"ROTATE", {Rotate}},
      {"CHPROP", {ChangeProperties}},
      {"AI_MOLC", {MakeObjectLayerCurrent}},
      {"ZOOM", {Zoom, true}},
      {"PAN", {Pan, true}},
      {"REDRAW", {Nothing, true}},
      {"GRAPHSCR", {Nothing, true}},
      {"TEXTSCR", {Nothing, true}},
      {"-LAYER", {LayerOptions, true}},
      {"LAYERP", {LayerPrevious}},
      {"ORTHO", {Ortho, true}},
  };
  // System variables that can be set are commands of their own, usable inside others.
  static const char* const kSettableVariables[] = {"PICKFIRST", "ORTHOMODE", "CLAYER"};
  auto found = kCommands.find(name);
  if (found != kCommands.end()) return found->second;
  for (const char* variable : kSettableVariables) {
    if (name == variable) {
      // The lambda keeps the variable's name, a string literal that outlives this call, and passes
      // it to SetVariable; every variable command made here is transparent.
      return CadCommand{[variable](CadEngine& cad) { return SetVariable(cad, variable); }, true};
    }
  }
  return std::nullopt;
}

std::string CommandOfAlias(const std::string& name) {
  static const std::map<std::string, std::string> kAliases = {
      {"L", "LINE"}, {"C", "CIRCLE"},  {"E", "ERASE"},       {"Z", "ZOOM"},
      {"P", "PAN"},  {"RO", "ROTATE"}, {"DLI", "DIMLINEAR"}, {"-LA", "-LAYER"},
  };
  auto found = kAliases.find(name);
  // Names without an alias come back unchanged: "L" gives "LINE", and "LINE" stays "LINE".
  return found == kAliases.end() ? name : found->second;
}

// Ends at once without asking anything; it serves the commands that change nothing in the
// simulation.
CadTask Nothing(CadEngine&) { co_return; }

}  // namespace tolvane::sim
