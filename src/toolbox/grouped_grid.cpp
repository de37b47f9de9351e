#include "toolbox/grouped_grid.h"

namespace tolvane {
namespace {

constexpr int kFirstTabId = 2000;
constexpr char kNewGroupPrefix[] = "新規";

}  // namespace

std::string NewGroupName(const GridModel& grid, int firstGroupColumn) {
  for (int n = 1;; ++n) {
    std::string name = kNewGroupPrefix + std::to_string(n);
    bool taken = false;
    for (int column = firstGroupColumn; column < grid.Columns() && !taken; ++column) {
      taken = grid.ColumnKey(column) == name;
    }
    if (!taken) return name;
  }
}

void MakeGroupTabs(const GridModel& grid, int firstGroupColumn, Band& tabs) {
  tabs.RemoveAllTools();
  for (int column = firstGroupColumn; column < grid.Columns(); ++column) {
    const std::string& name = grid.Text(0, column);
    tabs.AddTool(kFirstTabId + column - firstGroupColumn, name, name);
  }
}

bool PressGroupTab(const GridModel& grid, int firstGroupColumn, Band& tabs,
                   const std::string& current, const std::string& name) {
  if (grid.ColumnOfKey(name) < firstGroupColumn) return false;
  tabs.SetChecked(current, false);
  tabs.SetChecked(name, true);
  return true;
}

}  // namespace tolvane
