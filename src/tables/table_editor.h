// What the three table editors (surge keys, short commands, popup menu) share: a grid whose
// columns the header text describes, the current cell, a row of toolbar tools, Print, and the
// window they run in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/key_edit.h"

namespace tolvane {

struct App;

struct EditorColumn {
  std::string caption;
  bool centred = false;
};

// The columns of a header such as "^キー|<コマンド待ち中": "^" centres and "<" left-aligns the
// column that follows.
std::vector<EditorColumn> ParseGridHeader(std::string_view header);

struct EditorTool {
  const char* name;
  const char* caption;
};

class TableEditorView {
 public:
  virtual ~TableEditorView() = default;
  // The entry edit dialog, modal over the editor, opened on `values`: true when the user
  // confirmed, `values` then holding what the table stores.
  virtual bool EditEntry(KeyEditMode mode, KeyEditValues& values) = 0;
  virtual void Hide() = 0;
  virtual void Show() = 0;
  // The grid's rows under `title` through the printer dialog; nothing when it is cancelled.
  virtual void PrintGrid(const std::string& title) = 0;
};

class TableEditor {
 public:
  virtual ~TableEditor() = default;

  const char* Caption() const { return caption_; }
  const std::vector<EditorColumn>& Columns() const { return columns_; }
  const std::vector<EditorTool>& Tools() const { return tools_; }

  virtual int Rows() const = 0;
  // Data rows from 0.
  virtual std::string Text(int row, int column) const = 0;
  // Whether Edit works on the current cell (the surge keys) rather than the current row.
  virtual bool EditsCells() const { return false; }
  // A shaded cell that cannot be edited.
  virtual bool Locked(int /*row*/, int /*column*/) const { return false; }
  // The popup editor's first column is a check box the user ticks in the grid itself.
  virtual bool HasCheckColumn() const { return false; }
  virtual bool Checked(int /*row*/) const { return false; }
  virtual void SetChecked(int /*row*/, bool /*checked*/) {}

  // The current cell; row -1 while the grid has no rows.
  int Row() const { return row_; }
  int Column() const { return column_; }
  // Kept inside the grid.
  void Select(int row, int column);

  // A toolbar tool by its name; Enter and a double click on a row are "Edit".
  virtual void OnTool(std::string_view tool) = 0;
  // The window closes: true when the table was stored and its users must read it again.
  virtual bool Close() { return false; }

 protected:
  TableEditor(App& app, TableEditorView& view, const char* caption, std::string_view header,
              std::vector<EditorTool> tools, const char* printTitle);

  // Prints when the grid has a row, the window hidden meanwhile.
  void Print();
  // With 99 rows present `message` is shown and true returned: nothing more may be added.
  bool AtLimit(size_t rows, const char* message);
  // "<what>「 <name> 」を削除してもよろしいですか？", No as the default: true for Yes.
  bool ConfirmDelete(const char* what, const std::string& name);
  // The current row kept inside the grid after rows came or went.
  void KeepRowInside();

  App& app_;
  TableEditorView& view_;

 private:
  const char* caption_;
  std::vector<EditorColumn> columns_;
  std::vector<EditorTool> tools_;
  const char* printTitle_;
  int row_ = 0;
  int column_ = 0;
};

}  // namespace tolvane
