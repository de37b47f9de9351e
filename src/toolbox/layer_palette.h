// The layer palette: named groups of up to sixteen layer entries, kept in one grid whose group
// columns start at column 3 (columns 0-2 are the row buttons), saved whole to "Layer.bin".
#pragma once

#include <functional>
#include <string>

#include "base/grid_model.h"
#include "base/menu_model.h"
#include "toolbox/grouped_grid.h"

namespace tolvane {

struct App;

inline constexpr char kBlankLayerEntry[] = "7|Continuous|0.00|P||";
inline constexpr int kLayerRows = 17;        // the header row and sixteen slots
inline constexpr int kFirstGroupColumn = 3;

class LayerPalette {
 public:
  explicit LayerPalette(App& app) : app_(app), grid_(InitialGrid()) {}

  // One group, "グループ1", of sixteen empty slots: the palette when the file is missing or damaged.
  static GridModel InitialGrid();

  // Reads "Layer.bin", builds the tabs and shows the first group.
  void Load();
  void Save();

  GridModel& Grid() { return grid_; }
  MenuBar& Bar() { return bar_; }
  const std::string& CurrentGroup() const { return currentGroup_; }
  int LastGroupColumn() const { return grid_.Columns() - 1; }
  int LastSlot() const { return grid_.Rows() - 1; }

  // Shows the named group; a name that names no group changes nothing.
  void ChangeGroup(const std::string& name);
  void MakeTabs();
  // "新規1", "新規2" …: the first that names no group.
  std::string NewGroupName() const;

  // Group operations on the grid, each saved at once.
  void InsertGroup(bool afterCurrent);
  // The caller has refused to delete the last group.
  void DeleteGroup(int column);
  void RenameGroup(int column, const std::string& name);
  // Before the group named `before`, or to the end when it is empty.
  void MoveGroup(int column, const std::string& before);

  // Called when the palette needs laying out again (tabs changed, group shown).
  void SetOnLayout(std::function<void()> onLayout) { onLayout_ = std::move(onLayout); }

 private:
  void Layout();

  App& app_;
  GridModel grid_;
  MenuBar bar_;
  std::string currentGroup_;
  std::function<void()> onLayout_;
};

}  // namespace tolvane
