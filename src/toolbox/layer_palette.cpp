#include "toolbox/layer_palette.h"

#include "core/app.h"
#include "toolbox/grid_file.h"
#include "toolbox/grouped_grid.h"

namespace tolvane {
namespace {

void ClearSlots(GridModel& grid, int column) {
  for (int row = 1; row < kLayerRows; ++row) {
    grid.SetText(row, column, "");
    grid.SetData(row, column, kBlankLayerEntry);
  }
}

}  // namespace

GridModel LayerPalette::InitialGrid() {
  GridModel grid(kLayerRows, kFirstGroupColumn + 1);
  const char* buttons[] = {"独", "入", "切"};
  for (int column = 0; column < kFirstGroupColumn; ++column) grid.SetText(0, column, buttons[column]);
  grid.SetText(0, kFirstGroupColumn, "グループ1");
  grid.SetColumnKey(kFirstGroupColumn, "グループ1");
  ClearSlots(grid, kFirstGroupColumn);
  return grid;
}

void LayerPalette::Load() {
  grid_ = LoadGridFile(app_.host.files, app_.LayerFilePath, InitialGrid());
  // A file of another shape is not a layer palette; the built-in one stands in for it.
  if (grid_.Rows() != kLayerRows || grid_.Columns() <= kFirstGroupColumn) grid_ = InitialGrid();
  MakeTabs();
  ChangeGroup(grid_.Text(0, kFirstGroupColumn));
}

void LayerPalette::Save() { SaveGridFile(app_.host.files, app_.LayerFilePath, grid_); }

void LayerPalette::Layout() {
  if (onLayout_) onLayout_();
}

void LayerPalette::ChangeGroup(const std::string& name) {
  if (!PressGroupTab(grid_, kFirstGroupColumn, bar_.GetBand(kGroupTabBand), currentGroup_, name)) {
    return;
  }
  grid_.SetColumn(grid_.ColumnOfKey(name));
  currentGroup_ = name;
  Layout();
}

void LayerPalette::MakeTabs() {
  MakeGroupTabs(grid_, kFirstGroupColumn, bar_.GetBand(kGroupTabBand));
}

std::string LayerPalette::NewGroupName() const {
  return tolvane::NewGroupName(grid_, kFirstGroupColumn);
}

void LayerPalette::InsertGroup(bool afterCurrent) {
  int current = grid_.Column();
  std::string name = NewGroupName();
  grid_.SetColumns(grid_.Columns() + 1);
  int added = grid_.Columns() - 1;
  int position = afterCurrent ? current + 1 : current;
  grid_.MoveColumn(added, position);
  grid_.SetText(0, position, name);
  grid_.SetColumnKey(position, name);
  ClearSlots(grid_, position);
  Save();
  MakeTabs();
  Layout();
  ChangeGroup(name);
}

void LayerPalette::DeleteGroup(int column) {
  bool wasLast = column == LastGroupColumn();
  grid_.MoveColumn(column, LastGroupColumn());
  grid_.SetColumns(grid_.Columns() - 1);
  currentGroup_.clear();
  MakeTabs();
  Save();
  ChangeGroup(grid_.Text(0, wasLast ? LastGroupColumn() : column));
  Layout();
}

void LayerPalette::RenameGroup(int column, const std::string& name) {
  std::string old = grid_.Text(0, column);
  if (Tool* tab = bar_.GetBand(kGroupTabBand).FindTool(old)) {
    tab->name = name;
    tab->caption = name;
  }
  grid_.SetText(0, column, name);
  grid_.SetColumnKey(column, name);
  if (currentGroup_ == old) currentGroup_ = name;
  Save();
  ChangeGroup(name);
  Layout();
}

void LayerPalette::MoveGroup(int column, const std::string& before) {
  int target = before.empty() ? LastGroupColumn() : grid_.ColumnOfKey(before);
  if (target < kFirstGroupColumn) return;
  // Before a group: where that group stands once the moved one has left its place.
  if (!before.empty() && column < target) --target;
  grid_.MoveColumn(column, target);
  Save();
  MakeTabs();
  ChangeGroup(grid_.Text(0, target));
}

}  // namespace tolvane
