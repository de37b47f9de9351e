/*
 * Runs a grouped palette's load and save around its grid. Load reads and mends the file through
 * ReadGridFile and RepairGroups, puts a broken original aside, saves a mended grid, then rebuilds
 * the tabs and shows the first group. Save writes only while the last load could read the file.
 */
#include "toolbox/grouped_palette.h"

#include "core/app.h"
#include "toolbox/grouped_grid.h"

namespace tolvane {

// grid_ is declared before initial_, so it copies `initial` before initial_ moves from it.
GroupedPalette::GroupedPalette(App& app, std::string App::*file, GridModel initial,
                               int firstGroupColumn)
    : app_(app),
      grid_(initial),
      file_(file),
      initial_(std::move(initial)),
      firstGroupColumn_(firstGroupColumn) {}

GridFileLoad GroupedPalette::ReadFile() const {
  int rows = initial_.Rows();
  int first = firstGroupColumn_;
  // The lambda holds locals by reference; it runs only inside ReadGridFile, while they still
  // exist.
  return ReadGridFile(app_.host.files, app_.*file_, initial_, [&](GridModel& grid) {
    return RepairGroups(grid, first, rows);
  });
}

GridModel GroupedPalette::ReadOnlyGrid() const { return ReadFile().grid; }

void GroupedPalette::Load() {
  const std::string& path = app_.*file_;
  GridFileLoad load = ReadFile();
  // Done before Save below, so a repaired file's original is copied aside before the mended grid
  // overwrites it.
  KeepOriginalAside(app_.host.files, path, load.state);
  grid_ = std::move(load.grid);
  // A file that exists but could not be read is left as it is: the palette shown does not hold
  // its content.
  writable_ = load.state != GridFileState::Unreadable;
  if (!writable_) app_.fileTroubles.CannotRead(path, load.error);
  // The mended palette replaces the broken file, whose original has been copied aside.
  if (load.state == GridFileState::Repaired) Save();
  MakeTabs();
  ChangeGroup(grid_.Text(0, firstGroupColumn_));
}

void GroupedPalette::Save() {
  if (!writable_) return;
  const std::string& path = app_.*file_;
  FileError error = SaveGridFile(app_.host.files, path, grid_);
  if (error != FileError::None) app_.fileTroubles.CannotWrite(path, error);
}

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
