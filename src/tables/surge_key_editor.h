// frmSurgeKey: the surge-key table, 36 keys by the four prompt states. Each confirmed change is
// stored at once and takes effect at once, since the hook reads the same table.
#pragma once

#include "tables/table_editor.h"

namespace tolvane {

class SurgeKeyEditor : public TableEditor {
 public:
  SurgeKeyEditor(App& app, TableEditorView& view);

  int Rows() const override;
  std::string Text(int row, int column) const override;
  bool EditsCells() const override { return true; }
  // The digit keys have a command only while the CAD waits for one.
  bool Locked(int row, int column) const override;
  void OnTool(std::string_view tool) override;

  // The current cell's command through the entry edit dialog.
  void Edit();
};

}  // namespace tolvane
