// frmLayerEdit "画層編集": one entry of the layer palette, its name, colour, linetype, lineweight
// and plot setting; OK writes them back into the slot.
#pragma once

#include "base/grid_model.h"
#include "win32/modal_dialog.h"

namespace tolvane {

class LayerEditWindow : public ModalDialog {
 public:
  // Filled from the slot at (row, column) of the layer grid.
  LayerEditWindow(GridModel& grid, int row, int column);

 private:
  void OnCommand(int id, int notification) override;

  GridModel& grid_;
  int row_;
  int column_;
  // The controls, by the names the window's layout gives them.
  HWND txtLName_ = nullptr;
  HWND cmbLColor_ = nullptr;
  HWND cmbLType_ = nullptr;
  HWND cmbLWeight_ = nullptr;
  HWND optLPrint_[2] = {};  // 0 "する" (plot), 1 "しない"
};

}  // namespace tolvane
