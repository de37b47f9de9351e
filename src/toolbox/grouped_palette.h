// A palette whose groups are grid columns (the layer palette, the screen menu): its grid and
// file, the group tabs, and which group is shown.
#pragma once

#include <string>

#include "base/grid_model.h"
#include "base/menu_model.h"
#include "toolbox/grid_file.h"

namespace tolvane {

struct App;

class GroupedPalette {
 public:
  virtual ~GroupedPalette() = default;

  // Reads the palette's file, builds the tabs and shows the first group. A missing file, a
  // damaged one or one of another shape gives the built-in palette; one whose group names break
  // the rules is mended and saved. A file that exists but cannot be read gives the built-in
  // palette too, is told to the user and is not written over until a later load has read it.
  void Load();
  // The grid as the palette's file holds it, mended as Load mends it, for a reader that does not
  // own the file: nothing is written, moved or told.
  GridModel ReadOnlyGrid() const;

  GridModel& Grid() { return grid_; }
  MenuBar& Bar() { return bar_; }
  const std::string& CurrentGroup() const { return currentGroup_; }

 protected:
  // The palettes show these steps under their own names (LayerSave, SmenuSave, …).
  // Shows the named group; a name that names no group changes nothing.
  void ChangeGroup(const std::string& name);
  // Writes the whole grid to the palette's file; a failure is told to the user once per run.
  void Save();
  // The group tabs anew from the grid's header row.
  void MakeTabs();
  // "新規1", "新規2" …: the first that names no group.
  std::string NewGroupName() const;

  // `file` is the member of App that holds the palette's file path, read when it is used.
  GroupedPalette(App& app, std::string App::*file, GridModel initial, int firstGroupColumn);

  // The group in `column` has just become the shown one.
  virtual void OnGroupShown(int column) = 0;

  App& app_;
  GridModel grid_;
  MenuBar bar_;
  std::string currentGroup_;

 private:
  GridFileLoad ReadFile() const;

  std::string App::*file_;
  GridModel initial_;
  int firstGroupColumn_;
  // False while the file holds content that the grid does not: the last load could not read it.
  bool writable_ = true;
};

}  // namespace tolvane
