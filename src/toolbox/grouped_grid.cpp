/*
 * Keeps a palette's groups as grid columns from firstGroupColumn on, each named in row 0 and keyed
 * by that same name. RepairGroups sets this up after a load, and the edits below keep it by
 * writing row 0 and the key together. The tabs and move entries carry row-0 names as tool names,
 * so a click is turned back into a column with ColumnOfKey.
 */
#include "toolbox/grouped_grid.h"

#include <set>
#include <vector>

namespace tolvane {
namespace {

// Tab ids count up from here by the group's offset: the first group gets 2000, the next 2001.
constexpr int kFirstTabId = 2000;
// The end entry's name is empty, so GroupMoveTarget sends the group to the last column.
constexpr int kMoveToEndId = 1;
constexpr char kNewGroupPrefix[] = "新規";

// "新規1", "新規2" …: the first that `taken` refuses.
template <typename Taken>
std::string FirstFreeName(Taken taken) {
  // Unbounded: it stops at the first name `taken` answers false for, e.g. 新規3 when 新規1 and 新規2 are
  // taken.
  for (int n = 1;; ++n) {
    std::string name = kNewGroupPrefix + std::to_string(n);
    if (!taken(name)) return name;
  }
}

}  // namespace

bool RepairGroups(GridModel& grid, int firstGroupColumn, int rows) {
  // A row count other than `rows`, or no column from firstGroupColumn on, leaves nothing to mend.
  if (grid.Rows() != rows || grid.Columns() <= firstGroupColumn) return false;
  std::set<std::string> taken;
  std::vector<std::string> names(grid.Columns() - firstGroupColumn);
  // Keys first, then row 0 for the groups still unnamed, then new names.
  auto nameFrom = [&](const auto& candidate) {
    for (int column = firstGroupColumn; column < grid.Columns(); ++column) {
      std::string& name = names[column - firstGroupColumn];
      if (!name.empty()) continue;
      std::string proposed = candidate(column);
      if (!proposed.empty() && taken.insert(proposed).second) name = std::move(proposed);
    }
  };
  nameFrom([&](int column) { return grid.ColumnKey(column); });
  nameFrom([&](int column) { return grid.Text(0, column); });
  // The pass inserts each generated name into `taken`, so two unnamed columns get 新規1 and 新規2.
  nameFrom([&](int) {
    return FirstFreeName([&](const std::string& name) { return taken.contains(name); });
  });
  for (int column = firstGroupColumn; column < grid.Columns(); ++column) {
    const std::string& name = names[column - firstGroupColumn];
    grid.SetText(0, column, name);
    grid.SetColumnKey(column, name);
  }
  // A column before the groups keyed by a group name has its key emptied, so the name finds only
  // the group.
  for (int column = 0; column < firstGroupColumn; ++column) {
    if (taken.contains(grid.ColumnKey(column))) grid.SetColumnKey(column, "");
  }
  return true;
}

std::string NewGroupName(const GridModel& grid, int firstGroupColumn) {
  // Only group keys are checked; after RepairGroups row 0 holds the same names.
  return FirstFreeName([&](const std::string& name) {
    for (int column = firstGroupColumn; column < grid.Columns(); ++column) {
      if (grid.ColumnKey(column) == name) return true;
    }
    return false;
  });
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

void ClearGroupLines(GridModel& grid, int column, const std::string& blankData) {
  for (int row = 1; row < grid.Rows(); ++row) grid.Cell(row, column) = {"", blankData, false};
}

void InsertGroupLine(GridModel& grid, int column, int row, const std::string& blankData) {
  // Copies bottom-up so each line is read before it is overwritten; the grid's last row is lost.
  for (int line = grid.Rows() - 1; line > row; --line) {
    grid.Cell(line, column) = grid.Cell(line - 1, column);
  }
  grid.Cell(row, column) = {"", blankData, false};
}

void DeleteGroupLine(GridModel& grid, int column, int row, const std::string& blankData) {
  int last = grid.Rows() - 1;
  for (int line = row; line < last; ++line) grid.Cell(line, column) = grid.Cell(line + 1, column);
  grid.Cell(last, column) = {"", blankData, false};
}

void InsertGroupColumn(GridModel& grid, int position, const std::string& name,
                       const std::string& blankData) {
  grid.SetColumns(grid.Columns() + 1);
  grid.MoveColumn(grid.Columns() - 1, position);
  grid.SetText(0, position, name);
  grid.SetColumnKey(position, name);
  ClearGroupLines(grid, position, blankData);
}

void RemoveGroupColumn(GridModel& grid, int column) {
  // Moving the column to the end first means the shrink drops this column, not the last group.
  grid.MoveColumn(column, grid.Columns() - 1);
  grid.SetColumns(grid.Columns() - 1);
}

void RenameGroupColumn(GridModel& grid, Band& tabs, int column, const std::string& name) {
  // The tab is found by the current row-0 name, so this must come before row 0 is overwritten.
  if (Tool* tab = tabs.FindTool(grid.Text(0, column))) {
    tab->name = name;
    tab->caption = name;
  }
  grid.SetText(0, column, name);
  grid.SetColumnKey(column, name);
}

int GroupMoveTarget(const GridModel& grid, int firstGroupColumn, int column,
                    const std::string& before) {
  if (before.empty()) return grid.Columns() - 1;
  int target = grid.ColumnOfKey(before);
  if (target < firstGroupColumn) return -1;
  // Before a group: where that group stands once the moved one has left its place.
  return column < target ? target - 1 : target;
}

void BuildGroupMenu(MenuBar& bar) {
  Band& menu = bar.GetBand(kGroupMenuBand);
  menu.RemoveAllTools();
  menu.AddTool(1, "GroupEdit", "グループ名編集");
  menu.AddTool(2, "GroupInsertUp", "この前に新規グループを挿入");
  menu.AddTool(3, "GroupInsertDown", "この後ろに新規グループを挿入");
  menu.AddTool(4, "GroupDelete", "グループ削除");
  menu.AddTool(5, "GroupMove", "移動").subBand = kGroupMoveBand;
}

void BuildGroupMoveMenu(Band& move, const GridModel& grid, int firstGroupColumn, int current,
                        int idBase) {
  move.RemoveAllTools();
  int last = grid.Columns() - 1;
  for (int column = firstGroupColumn; column <= last; ++column) {
    const std::string& name = grid.Text(0, column);
    Tool& tool = move.AddTool(idBase + column, name, "「" + name + "」の前に移動");
    // Standing before itself or its right-hand neighbour would leave the group in place, so both
    // entries are disabled.
    tool.enabled = column != current && column != current + 1;
  }
  // Disabled when the group is already last.
  move.AddTool(kMoveToEndId, "", "末尾に移動").enabled = current != last;
}

}  // namespace tolvane
