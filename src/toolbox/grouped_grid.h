// What the layer palette and the screen menu share: groups kept as grid columns from a first
// group column on, named in row 0 and keyed by that name, shown one at a time with a tab each,
// and the page menu that edits them.
#pragma once

#include <string>

#include "base/grid_model.h"
#include "base/menu_model.h"

namespace tolvane {

inline constexpr char kGroupTabBand[] = "bndTab";
inline constexpr char kGroupMenuBand[] = "bndPopupTab";
inline constexpr char kGroupMoveBand[] = "PopupGroupMove";

// Mends what a palette's file may hold against the rules of its groups, keeping every cell: each
// group column keyed by the name in its row 0, names neither empty nor repeated, and no other
// column keyed by a group's name (the group could not be found by it). A name is taken from the
// column key, which only a rename changes, then from row 0, then a new "新規" name. False when
// the grid is not a palette of `rows` rows with a group, so that nothing of it can be kept.
bool RepairGroups(GridModel& grid, int firstGroupColumn, int rows);

// "新規1", "新規2" …: the first that names no group.
std::string NewGroupName(const GridModel& grid, int firstGroupColumn);
// One tab per group, in column order, named and captioned after row 0.
void MakeGroupTabs(const GridModel& grid, int firstGroupColumn, Band& tabs);
// Presses the tab of `name` and releases the one of `current`; false when no group has that name.
bool PressGroupTab(const GridModel& grid, int firstGroupColumn, Band& tabs,
                   const std::string& current, const std::string& name);

// Every line of a group column emptied: no text, not bold, the blank data value.
void ClearGroupLines(GridModel& grid, int column, const std::string& blankData);
// An empty line at `row` of a group, the lines below moving down and the last one dropped.
void InsertGroupLine(GridModel& grid, int column, int row, const std::string& blankData);
// The line at `row` taken out, the lines below moving up and an empty last line.
void DeleteGroupLine(GridModel& grid, int column, int row, const std::string& blankData);
// A new group of empty lines standing at `position`.
void InsertGroupColumn(GridModel& grid, int position, const std::string& name,
                       const std::string& blankData);
// The group's column taken out, the others closing up.
void RemoveGroupColumn(GridModel& grid, int column);
// Row 0, the column key and the group's tab take the new name.
void RenameGroupColumn(GridModel& grid, Band& tabs, int column, const std::string& name);
// Where the group of `column` goes when moved before the group `before` ("" = to the end), once
// it has left its own place; -1 when `before` names no group.
int GroupMoveTarget(const GridModel& grid, int firstGroupColumn, int column,
                    const std::string& before);

// The page menu: rename, insert before and after, delete, and move with its sub-menu.
void BuildGroupMenu(MenuBar& bar);
// The move sub-menu for the group of `current`: one entry per group to stand before (not itself
// nor its right-hand neighbour), each with the id `idBase` + its column, then "末尾に移動".
void BuildGroupMoveMenu(Band& move, const GridModel& grid, int firstGroupColumn, int current,
                        int idBase);

}  // namespace tolvane
