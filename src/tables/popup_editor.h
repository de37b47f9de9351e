// frmPopMenu: the popup menu's entries in their order, the separator flag as a check box. The
// entries are kept here while the window is open and the whole section is stored when it closes.
#pragma once

#include <vector>

#include "tables/popup_menu.h"
#include "tables/table_editor.h"

namespace tolvane {

class PopupEditor : public TableEditor {
 public:
  PopupEditor(App& app, TableEditorView& view);

  int Rows() const override;
  std::string Text(int row, int column) const override;
  bool HasCheckColumn() const override { return true; }
  bool Checked(int row) const override;
  void SetChecked(int row, bool checked) override;
  void OnTool(std::string_view tool) override;
  // Rewrites "InCommand" from the rows, changed or not, so the menu is rebuilt: always true.
  bool Close() override;

  void Add();
  void Edit();
  void Delete();
  void MoveUp();
  void MoveDown();

 private:
  void Swap(int row, int other);

  std::vector<PopupEntry> entries_;
};

}  // namespace tolvane
