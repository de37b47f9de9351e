/*
 * Holds what the three table editors share: the columns parsed from a header string, the current
 * cell kept inside the grid, printing, the row limit and the delete question. Derived editors
 * supply Rows and Text and call these helpers.
 */
#include "tables/table_editor.h"

#include <algorithm>

#include "base/text.h"
#include "core/app.h"
#include "core/guard.h"

namespace tolvane {

std::vector<EditorColumn> ParseGridHeader(std::string_view header) {
  std::vector<EditorColumn> columns;
  for (const std::string& piece : Split(header, "|")) {
    std::string first = Left(piece, 1);
    bool marked = first == "^" || first == "<";
    // "^キー" gives "キー" centred and "<コマンド" gives "コマンド" left-aligned. A piece without a mark is
    // kept whole and not centred.
    columns.push_back({marked ? Mid(piece, 2) : piece, first == "^"});
  }
  return columns;
}

TableEditor::TableEditor(App& app, TableEditorView& view, const char* caption,
                         std::string_view header, std::vector<EditorTool> tools,
                         const char* printTitle)
    : app_(app),
      view_(view),
      caption_(caption),
      columns_(ParseGridHeader(header)),
      tools_(std::move(tools)),
      printTitle_(printTitle) {}

void TableEditor::Select(int row, int column) {
  // With 3 rows, asking for row 5 gives row 2; with no rows the row becomes -1.
  row_ = Rows() == 0 ? -1 : std::clamp(row, 0, Rows() - 1);
  column_ = std::clamp(column, 0, static_cast<int>(columns_.size()) - 1);
}

void TableEditor::KeepRowInside() { Select(row_, column_); }

void TableEditor::Print() {
  // An empty grid prints nothing, and the window stays shown.
  if (Rows() == 0) return;
  view_.Hide();
  // Shown again whatever the printing did: a hidden modal window could not be closed.
  RunGuarded([&] { view_.PrintGrid(printTitle_); });
  view_.Show();
}

bool TableEditor::AtLimit(size_t rows, const char* message) {
  // Counts below kMaxListRows pass without a message.
  if (rows < kMaxListRows) return false;
  app_.host.ui.MessageBox(message, app_.AppTitle, mb::kExclamation);
  return true;
}

bool TableEditor::ConfirmDelete(const char* what, const std::string& name) {
  std::string question = what;
  question += "「 ";
  question += name;
  question += " 」を削除してもよろしいですか？";
  // Only Yes returns true; No, the default, returns false.
  return app_.host.ui.MessageBox(question, app_.AppTitle,
                                 mb::kYesNo | mb::kExclamation | mb::kDefaultSecond) == mb::kYes;
}

}  // namespace tolvane
