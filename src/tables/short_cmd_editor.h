// frmShortCmd: the short commands, one grid row each, sorted by key; each row remembers the number
// of its entry in the list. Every confirmed change is stored at once.
#pragma once

#include <vector>

#include "tables/command_tables.h"
#include "tables/table_editor.h"

namespace tolvane {

class ShortCmdEditor : public TableEditor {
 public:
  ShortCmdEditor(App& app, TableEditorView& view);

  int Rows() const override;
  std::string Text(int row, int column) const override;
  void OnTool(std::string_view tool) override;

  void Add();
  void Edit();
  void Delete();

 private:
  ShortCommand& EntryOf(int row) const;
  void WriteEntry(int entry);
  void SortByKey();
  // Rows re-sorted by key, the current row following `entry`.
  void SortAndSelect(int entry);

  // Grid row n shows entry entries_[n] (from 1) of the list.
  std::vector<int> entries_;
};

}  // namespace tolvane
