// The commands of the simulated CAD, each a coroutine that asks its questions in turn, and the
// table that finds them by name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/sim_cad_engine.h"

namespace tolvane::sim {

struct CadCommand {
  std::function<CadTask(CadEngine&)> run;
  bool transparent = false;  // may run inside another command after "'"
};

// The command of that name (upper case, as typed: "LINE", "-LAYER", "PICKFIRST").
std::optional<CadCommand> FindCadCommand(const std::string& name);
// The command an alias stands for, as the CAD's standard aliases have it ("L" is "LINE"); any
// other name as it is.
std::string CommandOfAlias(const std::string& name);

inline constexpr char kSelectObjectsPrompt[] = "オブジェクトを選択:";
inline constexpr char kInvalidKeyword[] = "無効なオプション キーワードです。";
inline constexpr char kPointRequired[] = "点、または オプション キーワードが必要です。";

inline std::string LayerNotFound(const std::string& name) {
  return "画層 \"" + name + "\" は見つかりません。";
}

// Objects picked at the selection prompt until Enter. With PICKFIRST on, a pre-selection is
// taken at once instead when `usePreSelection` is set. What is selected becomes the previous
// selection set. An empty `layer` selects from every layer.
CadTask SelectObjects(CadEngine& cad, std::vector<int>& selected, bool usePreSelection,
                      std::string_view layer = {});
// The selection the component's filter by layer starts: what is selected there becomes the
// pre-selection.
CadTask FilterSelection(CadEngine& cad, std::string layer);

CadTask DrawLine(CadEngine& cad);
CadTask DrawCircle(CadEngine& cad);
CadTask DimensionMode(CadEngine& cad);
CadTask DimensionLinear(CadEngine& cad);
CadTask Erase(CadEngine& cad);
// U: the newest object taken back, as far as the simulation keeps a history.
CadTask UndoLast(CadEngine& cad);
CadTask Select(CadEngine& cad);
CadTask Rotate(CadEngine& cad);
CadTask ChangeProperties(CadEngine& cad);
CadTask MakeObjectLayerCurrent(CadEngine& cad);
CadTask Zoom(CadEngine& cad);
CadTask Pan(CadEngine& cad);
CadTask Nothing(CadEngine& cad);
CadTask LayerOptions(CadEngine& cad);
CadTask LayerPrevious(CadEngine& cad);
CadTask Ortho(CadEngine& cad);
CadTask SetVariable(CadEngine& cad, std::string name);

}  // namespace tolvane::sim
