/*
 * Answers message boxes and popup menus from the test's scripts. MessageBox records each box, runs
 * the one-shot activity and takes the next queued answer. PopUpMenu records the band and pointer
 * place, takes the next scripted choice, and accepts it only when OnMenu reaches its band from the
 * popped one and IndexOf finds an enabled tool there that opens no sub-menu.
 */
#include "sim/sim_ui.h"

#include <set>
#include <utility>

namespace tolvane::sim {
namespace {

// Whether `target` is `band` or a band its tools open, however deep.
bool OnMenu(const MenuBar& bar, const std::string& band, const std::string& target) {
  // Depth-first over sub-band names: the seen set stops cycles between bands, and a name without a
  // band is compared but not expanded.
  std::set<std::string> seen;
  std::vector<std::string> open{band};
  while (!open.empty()) {
    std::string name = std::move(open.back());
    open.pop_back();
    if (name == target) return true;
    if (!seen.insert(name).second) continue;
    if (const Band* found = bar.FindBand(name)) {
      for (const Tool& tool : found->Tools()) {
        if (!tool.subBand.empty()) open.push_back(tool.subBand);
      }
    }
  }
  return false;
}

// An index must lie inside the band's tools; a name goes through FindTool, and the position is the
// found tool's offset in Tools().
std::optional<std::size_t> IndexOf(const Band& band,
                                   const std::variant<std::string, std::size_t>& tool) {
  const std::vector<Tool>& tools = band.Tools();
  if (const std::size_t* index = std::get_if<std::size_t>(&tool)) {
    if (*index < tools.size()) return *index;
    return std::nullopt;
  }
  const Tool* found = band.FindTool(std::get<std::string>(tool));
  if (!found) return std::nullopt;
  return static_cast<std::size_t>(found - tools.data());
}

}  // namespace

int SimUi::MessageBox(const std::string& text, const std::string& title, int style) {
  shown_.push_back({text, title, style});
  // exchange clears the activity before it runs, so it serves one box only, and a box that the
  // activity itself opens does not run it again.
  if (whileShown_) std::exchange(whileShown_, nullptr)();
  if (!answers_.empty()) {
    int answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  // Only the low four bits, the button set, choose the default, so icon and default-button flags
  // do not change it; every button set besides OK-only and Yes/No gets Cancel.
  switch (style & 0x0F) {
    case mb::kOkOnly: return mb::kOk;
    case mb::kYesNo: return mb::kNo;
    default: return mb::kCancel;
  }
}

void SimUi::ScriptMenuChoice(std::string band, std::string toolName) {
  choices_.emplace_back(ScriptedChoice{std::move(band), std::move(toolName)});
}

void SimUi::ScriptMenuChoiceAt(std::string band, std::size_t toolIndex) {
  choices_.emplace_back(ScriptedChoice{std::move(band), toolIndex});
}

std::optional<MenuChoice> SimUi::PopUpMenu(const MenuBar& bar, const std::string& band) {
  popped_.push_back(band);
  if (pointer_) poppedAt_.push_back(pointer_());
  if (choices_.empty()) return std::nullopt;
  // A dismissal is an empty entry, and every entry is used up even when rejected below, so a wrong
  // entry dismisses this menu without shifting later ones.
  std::optional<ScriptedChoice> next = std::move(choices_.front());
  choices_.pop_front();
  if (!next || !OnMenu(bar, band, next->band)) return std::nullopt;
  const Band* chosenBand = bar.FindBand(next->band);
  if (!chosenBand) return std::nullopt;
  std::optional<std::size_t> index = IndexOf(*chosenBand, next->tool);
  if (!index) return std::nullopt;
  const Tool& tool = chosenBand->Tools()[*index];
  if (!tool.enabled || !tool.subBand.empty()) return std::nullopt;
  return MenuChoice{next->band, *index};
}

}  // namespace tolvane::sim
