/*
 * ShortCmdEditor works directly on app_.shortCommands. entries_ maps each grid row to a list
 * position counted from 1, sorted by upper-cased key. stable_sort keeps equal keys in list order.
 * Add, Edit and Delete write the affected rows to the ini at once. SortAndSelect re-sorts the rows
 * and keeps the changed entry selected.
 */
#include "tables/short_cmd_editor.h"

#include <algorithm>

#include "base/text.h"
#include "core/app.h"

namespace tolvane {
namespace {

constexpr char kHeader[] = "<キー|<コマンド|<説明";
constexpr char kTooMany[] = "短縮コマンドは99個までしか登録出来ません。";

}  // namespace

ShortCmdEditor::ShortCmdEditor(App& app, TableEditorView& view)
    : TableEditor(app, view, "短縮コマンド編集", kHeader,
                  {{"Add", "追加"}, {"Edit", "編集"}, {"Delete", "削除"}, {"Print", "印刷"}},
                  "短縮コマンド一覧") {
  for (int entry = 1; entry <= static_cast<int>(app.shortCommands.size()); ++entry) {
    entries_.push_back(entry);
  }
  SortByKey();
  Select(0, 0);
}

int ShortCmdEditor::Rows() const { return static_cast<int>(entries_.size()); }

ShortCommand& ShortCmdEditor::EntryOf(int row) const {
  // entries_ counts from 1 and the list from 0.
  return app_.shortCommands[entries_[row] - 1];
}

std::string ShortCmdEditor::Text(int row, int column) const {
  const ShortCommand& entry = EntryOf(row);
  switch (column) {
    case 0:
      return entry.ShortKey;
    case 1:
      return entry.Command;
    default:
      return entry.Description;
  }
}

void ShortCmdEditor::OnTool(std::string_view tool) {
  if (tool == "Add") Add();
  if (tool == "Edit") Edit();
  if (tool == "Delete") Delete();
  if (tool == "Print") Print();
}

void ShortCmdEditor::WriteEntry(int entry) {
  app_.ini.WriteIni(kShortCmdSection, ListRowKey(entry),
                    ShortCommandRow(app_.shortCommands[entry - 1]));
}

void ShortCmdEditor::SortByKey() {
  std::stable_sort(entries_.begin(), entries_.end(), [&](int a, int b) {
    // The comparison ignores case, so "b" sorts after "A".
    return UCase(app_.shortCommands[a - 1].ShortKey) < UCase(app_.shortCommands[b - 1].ShortKey);
  });
}

void ShortCmdEditor::SortAndSelect(int entry) {
  SortByKey();
  auto found = std::find(entries_.begin(), entries_.end(), entry);
  // The entry is looked up again because re-sorting may have moved it to another row.
  Select(static_cast<int>(found - entries_.begin()), Column());
}

void ShortCmdEditor::Add() {
  std::vector<ShortCommand>& list = app_.shortCommands;
  if (AtLimit(list.size(), kTooMany)) return;
  KeyEditValues values;
  if (!view_.EditEntry(KeyEditMode::ShortCommand, values)) return;
  list.push_back({values.key, values.command, values.description});
  // With 5 entries already, the new one is entry 6 and is stored under row 6.
  int entry = static_cast<int>(list.size());
  WriteEntry(entry);
  // The list ends here for its readers, whatever a hand-edited file holds after it.
  if (entry < kMaxListRows) app_.ini.WriteIni(kShortCmdSection, ListRowKey(entry + 1), "");
  entries_.push_back(entry);
  SortAndSelect(entry);
}

void ShortCmdEditor::Edit() {
  if (Row() < 0) return;
  int entry = entries_[Row()];
  ShortCommand& command = EntryOf(Row());
  KeyEditValues values{command.ShortKey, command.Command, command.Description};
  if (!view_.EditEntry(KeyEditMode::ShortCommand, values)) return;
  // The values are already trimmed and upper-cased by the dialog.
  command = {values.key, values.command, values.description};
  WriteEntry(entry);
  SortAndSelect(entry);
}

void ShortCmdEditor::Delete() {
  if (Row() < 0) return;
  int entry = entries_[Row()];
  std::vector<ShortCommand>& list = app_.shortCommands;
  if (!ConfirmDelete("コマンド", list[entry - 1].ShortKey)) return;
  list.erase(list.begin() + (entry - 1));
  // Erasing shifts later entries down by one, so each is rewritten under its new row and the row
  // after the last is cleared. Deleting entry 2 of 4 rewrites rows 2 and 3 and clears row 4.
  for (int later = entry; later <= static_cast<int>(list.size()); ++later) WriteEntry(later);
  app_.ini.WriteIni(kShortCmdSection, ListRowKey(static_cast<int>(list.size()) + 1), "");
  entries_.erase(entries_.begin() + Row());
  for (int& shown : entries_) {
    // Numbers above the removed entry drop by one to match the list; their order, and so the sort,
    // is unchanged.
    if (shown > entry) --shown;
  }
  KeepRowInside();
}

}  // namespace tolvane
