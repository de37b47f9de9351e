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
  HWND name_ = nullptr;
  HWND colour_ = nullptr;
  HWND linetype_ = nullptr;
  HWND lineweight_ = nullptr;
  HWND plot_ = nullptr;
};

}  // namespace tolvane
