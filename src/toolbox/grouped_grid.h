// What the layer palette and the screen menu share: groups kept as grid columns from a first
// group column on, named in row 0 and keyed by that name, shown one at a time with a tab each.
#pragma once

#include <string>

#include "base/grid_model.h"
#include "base/menu_model.h"

namespace tolvane {

inline constexpr char kGroupTabBand[] = "bndTab";

// "新規1", "新規2" …: the first that names no group.
std::string NewGroupName(const GridModel& grid, int firstGroupColumn);
// One tab per group, in column order, named and captioned after row 0.
void MakeGroupTabs(const GridModel& grid, int firstGroupColumn, Band& tabs);
// Presses the tab of `name` and releases the one of `current`; false when no group has that name.
bool PressGroupTab(const GridModel& grid, int firstGroupColumn, Band& tabs,
                   const std::string& current, const std::string& name);

}  // namespace tolvane
