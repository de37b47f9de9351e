// frmLayerSelect "画層選択": the layers listed by the CAD, all selected at first; the user keeps
// those to take in. OK clears the names of the others.
#pragma once

#include <string>
#include <vector>

#include "toolbox/layer_import.h"
#include "win32/modal_dialog.h"

namespace tolvane {

class Ui;

class LayerSelectWindow : public ModalDialog {
 public:
  // `ui` and `title` ask the confirmation of OK.
  LayerSelectWindow(std::vector<CadLayerRecord>& records, Ui& ui, const std::string& title);

  // The number of records kept, 0 when cancelled.
  int SelectedCount() const { return selected_; }

 private:
  void OnCommand(int id, int notification) override;
  // Every record's name, the list scrolling sideways as far as the longest.
  void FillList();
  // Selects or unselects the entries from `first` to the end.
  void SelectFrom(int first, bool select);
  int CountSelected();
  void ShowSelectedCount();
  void Accept();

  std::vector<CadLayerRecord>& records_;
  Ui& ui_;
  std::string title_;
  HWND lstMain_ = nullptr;
  HWND lblSelCount_ = nullptr;
  int selected_ = 0;
};

}  // namespace tolvane
