#include "toolbox/grouped_palette.h"

#include "core/app.h"
#include "toolbox/grid_file.h"
#include "toolbox/grouped_grid.h"

namespace tolvane {

GroupedPalette::GroupedPalette(App& app, std::string App::*file, GridModel initial,
                               int firstGroupColumn)
    : app_(app),
      grid_(initial),
      file_(file),
      initial_(std::move(initial)),
      firstGroupColumn_(firstGroupColumn) {}

void GroupedPalette::Load() {
  int rows = initial_.Rows();
  int first = firstGroupColumn_;
  grid_ = LoadGridFile(app_.host.files, app_.*file_, initial_, [&](const GridModel& grid) {
    return GroupsIntact(grid, first, rows);
  });
  MakeTabs();
  ChangeGroup(grid_.Text(0, firstGroupColumn_));
}

void GroupedPalette::Save() { SaveGridFile(app_.host.files, app_.*file_, grid_); }

void GroupedPalette::ChangeGroup(const std::string& name) {
  if (!PressGroupTab(grid_, firstGroupColumn_, bar_.GetBand(kGroupTabBand), currentGroup_,
                     name)) {
    return;
  }
  int column = grid_.ColumnOfKey(name);
  grid_.SetColumn(column);
  currentGroup_ = name;
  OnGroupShown(column);
}

void GroupedPalette::MakeTabs() {
  MakeGroupTabs(grid_, firstGroupColumn_, bar_.GetBand(kGroupTabBand));
}

std::string GroupedPalette::NewGroupName() const {
  return tolvane::NewGroupName(grid_, firstGroupColumn_);
}

}  // namespace tolvane
