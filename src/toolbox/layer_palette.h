// The layer palette: named groups of up to sixteen layer entries, kept in one grid whose group
// columns start at column 3 (columns 0-2 are the row buttons), saved whole to "Layer.bin".
#pragma once

#include <functional>
#include <string>

#include "base/grid_model.h"
#include "base/menu_model.h"
#include "toolbox/grouped_grid.h"
#include "toolbox/grouped_palette.h"

namespace tolvane {

struct App;

inline constexpr char kBlankLayerEntry[] = "7|Continuous|0.00|P||";
inline constexpr int kLayerRows = 17;        // the header row and sixteen slots
inline constexpr int kFirstGroupColumn = 3;

// Kept in "Layer.bin".
class LayerPalette : public GroupedPalette {
 public:
  explicit LayerPalette(App& app);

  // One group, "グループ1", of sixteen empty slots: the palette when the file is missing or damaged.
  static GridModel InitialGrid();

  void LayerSave() { Save(); }
  void LayerChangeGroup(const std::string& name) { ChangeGroup(name); }
  void LayerMakeTabs() { MakeTabs(); }
  std::string LayerNewGroupName() const { return NewGroupName(); }

  int LastGroupColumn() const { return grid_.Columns() - 1; }
  int LastSlot() const { return grid_.Rows() - 1; }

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
  void OnGroupShown(int column) override;
  void Layout();

  std::function<void()> onLayout_;
};

}  // namespace tolvane
