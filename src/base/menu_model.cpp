/*
 * Keeps named bands of menu tools. A MenuBar owns its bands in a map keyed by name, and each Band
 * keeps its tools in a vector in the order they were added. Tool lookups by name are linear
 * searches that stop at the first match. FillBand rebuilds a band from name and caption pairs, and
 * ChosenTool maps a band name and an index back to a tool.
 */
#include "base/menu_model.h"

#include <algorithm>
#include <utility>

namespace tolvane {

Tool& Band::AddTool(int id, std::string name, std::string caption) {
  Tool& tool = tools_.emplace_back();
  tool.id = id;
  tool.name = std::move(name);
  tool.caption = std::move(caption);
  return tool;
}

Tool* Band::FindTool(std::string_view name) {
  // The non-const overload reuses the const search and casts the result back, which is sound
  // because *this is non-const here.
  return const_cast<Tool*>(std::as_const(*this).FindTool(name));
}

const Tool* Band::FindTool(std::string_view name) const {
  auto found = std::find_if(tools_.begin(), tools_.end(),
                            [&](const Tool& tool) { return tool.name == name; });
  return found == tools_.end() ? nullptr : &*found;
}

void Band::SetChecked(std::string_view toolName, bool checked) {
  if (Tool* tool = FindTool(toolName)) tool->checked = checked;
}

bool Band::Checked(std::string_view toolName) const {
  const Tool* tool = FindTool(toolName);
  return tool && tool->checked;
}

void Band::SetEnabled(std::string_view toolName, bool enabled) {
  if (Tool* tool = FindTool(toolName)) tool->enabled = enabled;
}

bool Band::Enabled(std::string_view toolName) const {
  const Tool* tool = FindTool(toolName);
  return tool && tool->enabled;
}

Band& MenuBar::GetBand(const std::string& name) {
  // try_emplace constructs Band(name) only when the key is absent, so a second call returns the
  // existing band with its tools untouched.
  return bands_.try_emplace(name, name).first->second;
}

const Band* MenuBar::FindBand(std::string_view name) const {
  auto found = bands_.find(name);
  return found == bands_.end() ? nullptr : &found->second;
}

const Tool* MenuBar::ChosenTool(const MenuChoice& choice) const {
  const Band* band = FindBand(choice.band);
  // An index past the end, such as tool 3 in a band of 3 tools, gives nullptr instead of reading
  // out of range.
  if (!band || choice.tool >= band->Tools().size()) return nullptr;
  return &band->Tools()[choice.tool];
}

Band& FillBand(MenuBar& bar, const std::string& band,
               std::initializer_list<std::pair<const char*, const char*>> tools) {
  Band& target = bar.GetBand(band);
  // Emptying the band first keeps the ids a clean run from 1 in list order, e.g. three pairs get
  // ids 1, 2 and 3.
  target.RemoveAllTools();
  int id = 1;
  for (const auto& [name, caption] : tools) target.AddTool(id++, name, caption);
  return target;
}

}  // namespace tolvane
