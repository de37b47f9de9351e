// Object selection: the question several commands share, SELECT, and the selection the
// component's filter by layer starts.
#include <algorithm>

#include "base/text.h"
#include "sim/sim_cad_commands.h"
#include "sim/sim_cad_input.h"

namespace tolvane::sim {
namespace {

bool OnLayer(const CadObject& object, std::string_view layer) {
  // An empty layer lets every object through; otherwise the names are compared upper-cased, so
  // "wall" matches "WALL".
  return layer.empty() || UCase(object.layer) == UCase(layer);
}

// The objects one answer at the selection prompt names; nothing when the answer is no selection.
std::optional<std::vector<int>> ObjectsNamedBy(CadDrawing& drawing, const CadInput& input,
                                               std::string_view layer) {
  std::vector<int> ids;
  // A click picks at most one object, and a click on empty space gives an empty list rather than
  // an invalid answer.
  if (input.click) {
    if (std::optional<int> id = drawing.PickObject(*input.click)) ids.push_back(*id);
  } else if (IsKeyword(input, "ALL")) {
    ids = drawing.AllObjectIds();
  } else if (IsKeyword(input, "L")) {
    // "L" takes the last object in the drawing's list, if there is one.
    if (!drawing.Objects().empty()) ids.push_back(drawing.Objects().back().id);
  } else if (IsKeyword(input, "P")) {
    // The previous selection set, or failing that what is pre-selected.
    ids = drawing.PreviousSelection().empty() ? drawing.PreSelection() : drawing.PreviousSelection();
  } else {
    return std::nullopt;
  }
  // The layer filter runs after gathering, so it also trims ALL and P, and it drops ids that no
  // longer name an object.
  std::erase_if(ids, [&](int id) {
    const CadObject* object = drawing.FindObject(id);
    return !object || !OnLayer(*object, layer);
  });
  return ids;
}

}  // namespace

CadTask SelectObjects(CadEngine& cad, std::vector<int>& selected, bool usePreSelection,
                      std::string_view layer) {
  CadDrawing& drawing = cad.Drawing();
  selected.clear();
  // The pre-selection is used only when the caller allows it, PickFirst is on and something is
  // pre-selected; it is then cleared so that the next command does not reuse it.
  if (usePreSelection && drawing.PickFirst() && !drawing.PreSelection().empty()) {
    selected = drawing.PreSelection();
    drawing.SetPreSelection({});
  } else {
    for (;;) {
      CadInput input = co_await cad.Ask(kSelectObjectsPrompt);
      if (input.Empty()) break;
      std::optional<std::vector<int>> found = ObjectsNamedBy(drawing, input, layer);
      // An answer that names nothing valid shows a message and leaves the loop running.
      if (!found) {
        cad.Message("*無効な選択*");
        continue;
      }
      // The count is reported before duplicates are removed, so answering ALL twice reports every
      // object twice but adds each only once.
      cad.Message(std::to_string(found->size()) + " 個を検出");
      for (int id : *found) {
        if (std::find(selected.begin(), selected.end(), id) == selected.end()) {
          selected.push_back(id);
        }
      }
    }
  }
  // The result, even when empty, becomes the previous selection for a later "P".
  drawing.SetPreviousSelection(selected);
}

// The pre-selection is ignored here; with PickFirst on, the filtered result is left as the
// pre-selection for the next command.
CadTask FilterSelection(CadEngine& cad, std::string layer) {
  std::vector<int> selected;
  co_await SelectObjects(cad, selected, false, layer);
  if (cad.Drawing().PickFirst()) cad.Drawing().SetPreSelection(selected);
}

CadTask Select(CadEngine& cad) {
  std::vector<int> selected;
  // SELECT keeps nothing itself; its only effect is the previous selection that SelectObjects
  // records.
  co_await SelectObjects(cad, selected, false);
}

}  // namespace tolvane::sim
