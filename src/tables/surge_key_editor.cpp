/*
 * Shows app_.surgeKeys as a grid. Column 0 holds the key name, and columns 1 to 4 hold the command
 * for each prompt state. Edit opens the entry dialog on the current cell, then writes the result
 * to the ini and to the in-memory table.
 */
#include "tables/surge_key_editor.h"

#include "core/app.h"

namespace tolvane {
namespace {

constexpr char kHeader[] = "^キー|<コマンド待ち中|<図形選択中|<座標指示中|<寸法記入中";
// Grid rows 0 to 9 are the digit keys.
constexpr int kDigitRows = 10;
constexpr int kCommandWaitingColumn = 1;

}  // namespace

SurgeKeyEditor::SurgeKeyEditor(App& app, TableEditorView& view)
    : TableEditor(app, view, "サージキー編集", kHeader, {{"Edit", "編集"}, {"Print", "印刷"}},
                  "サージキー一覧") {
  Select(0, kCommandWaitingColumn);
}

int SurgeKeyEditor::Rows() const { return kSurgeRows; }

std::string SurgeKeyEditor::Text(int row, int column) const {
  if (column == 0) return SurgeRowKey(row + 1);
  return app_.surgeKeys[row][column - 1];
}

bool SurgeKeyEditor::Locked(int row, int column) const {
  // Row 3, column 2 is locked; row 10, column 2 is editable; column 1 is never locked.
  return row < kDigitRows && column > kCommandWaitingColumn;
}

void SurgeKeyEditor::OnTool(std::string_view tool) {
  if (tool == "Edit") Edit();
  if (tool == "Print") Print();
}

void SurgeKeyEditor::Edit() {
  int row = Row();
  int state = Column();
  // The key-name column and locked cells cannot be edited.
  if (row < 0 || state < kCommandWaitingColumn || Locked(row, state)) return;
  KeyEditValues values{Text(row, 0), Text(row, state), ""};
  if (!view_.EditEntry(KeyEditMode::SurgeKey, values)) return;
  // The grid column is the 1-based state. The grid row plus one is the 1-based key, while the
  // table itself counts both from 0.
  WriteSurgeKey(app_.ini, row + 1, state, values.command);
  app_.surgeKeys[row][state - 1] = values.command;
}

}  // namespace tolvane
