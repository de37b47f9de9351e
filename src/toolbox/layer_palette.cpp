/*
 * Builds the starting layer grid and carries out its group operations. Each operation changes the
 * grid through the grouped-grid helpers, saves it and switches to the affected group. Most also
 * ask the owner for a new layout through onLayout_.
 */
#include "toolbox/layer_palette.h"

#include "core/app.h"
#include "toolbox/grouped_grid.h"

namespace tolvane {

GridModel LayerPalette::InitialGrid() {
  // Three button columns come before one group column, and there are 17 rows: the header and
  // sixteen slots.
  GridModel grid(kLayerRows, kFirstGroupColumn + 1);
  const char* buttons[] = {"独", "入", "切"};
  for (int column = 0; column < kFirstGroupColumn; ++column) grid.SetText(0, column, buttons[column]);
  grid.SetText(0, kFirstGroupColumn, "グループ1");
  grid.SetColumnKey(kFirstGroupColumn, "グループ1");
  ClearGroupLines(grid, kFirstGroupColumn, kBlankLayerEntry);
  return grid;
}

LayerPalette::LayerPalette(App& app)
    : GroupedPalette(app, &App::LayerFilePath, InitialGrid(), kFirstGroupColumn) {}

void LayerPalette::Layout() {
  if (onLayout_) onLayout_();
}

void LayerPalette::OnGroupShown(int) { Layout(); }

void LayerPalette::InsertGroup(bool afterCurrent) {
  std::string name = LayerNewGroupName();
  InsertGroupColumn(grid_, afterCurrent ? grid_.Column() + 1 : grid_.Column(), name,
                    kBlankLayerEntry);
  LayerSave();
  LayerMakeTabs();
  Layout();
  LayerChangeGroup(name);
}

void LayerPalette::DeleteGroup(int column) {
  // Noted before removal, because removal lowers LastGroupColumn. With groups at columns 3 to 5,
  // deleting 5 shows 4, while deleting 4 shows the former 5, which moved into column 4.
  bool wasLast = column == LastGroupColumn();
  RemoveGroupColumn(grid_, column);
  currentGroup_.clear();
  LayerMakeTabs();
  LayerSave();
  LayerChangeGroup(grid_.Text(0, wasLast ? LastGroupColumn() : column));
  Layout();
}

void LayerPalette::RenameGroup(int column, const std::string& name) {
  // Renamed first so that currentGroup_ still names the shown group.
  if (currentGroup_ == grid_.Text(0, column)) currentGroup_ = name;
  RenameGroupColumn(grid_, bar_.GetBand(kGroupTabBand), column, name);
  LayerSave();
  LayerChangeGroup(name);
  Layout();
}

void LayerPalette::MoveGroup(int column, const std::string& before) {
  int target = GroupMoveTarget(grid_, kFirstGroupColumn, column, before);
  // A negative target leaves the order as it is.
  if (target < 0) return;
  grid_.MoveColumn(column, target);
  LayerSave();
  LayerMakeTabs();
  LayerChangeGroup(grid_.Text(0, target));
}

}  // namespace tolvane
