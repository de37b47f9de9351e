/*
 * PopupEditor loads the "InCommand" rows once, keeps them in entries_ while the window is open,
 * and writes every row back when Close is called. The grid shows the flag as "1" or "0", then the
 * menu name, then the command. Add and Edit go through the entry edit dialog in popup mode. Delete
 * asks first, and moves swap an entry with its neighbour. The check box changes only the flagged
 * field.
 */
#include "tables/popup_editor.h"

#include <utility>

#include "core/app.h"

namespace tolvane {
namespace {

constexpr char kHeader[] = "^開始線|<メニュー名|<コマンド";
constexpr char kTooMany[] = "ポップアップコマンドは99個までしか登録出来ません。";
// The menu-name column is selected first.
constexpr int kNameColumn = 1;

// A row is "flag|caption|command". The flag comes from flagged alone, and the command is stored in
// its encoded form.
std::string EntryRow(const PopupEntry& entry) {
  std::string row = entry.flagged ? "1|" : "0|";
  row += entry.caption;
  row += "|";
  row += EncodeRowCommand(entry.command);
  return row;
}

}  // namespace

PopupEditor::PopupEditor(App& app, TableEditorView& view)
    : TableEditor(app, view, "ポップアップメニュー編集", kHeader,
                  {{"Add", "追加"},
                   {"Edit", "編集"},
                   {"Delete", "削除"},
                   {"Print", "印刷"},
                   {"MoveUp", "上へ"},
                   {"MoveDown", "下へ"}},
                  "ポップアップコマンド一覧"),
      entries_(ReadPopupEntries(app.ini)) {
  // With no entries, Select leaves the row at -1.
  Select(0, kNameColumn);
}

int PopupEditor::Rows() const { return static_cast<int>(entries_.size()); }

std::string PopupEditor::Text(int row, int column) const {
  const PopupEntry& entry = entries_[row];
  switch (column) {
    case 0:
      return entry.flagged ? "1" : "0";
    case 1:
      return entry.caption;
    default:
      return entry.command;
  }
}

bool PopupEditor::Checked(int row) const { return entries_[row].flagged; }

void PopupEditor::SetChecked(int row, bool checked) {
  // Rows outside the grid are ignored.
  if (row >= 0 && row < Rows()) entries_[row].flagged = checked;
}

// Each name is compared on its own; an unknown name does nothing.
void PopupEditor::OnTool(std::string_view tool) {
  if (tool == "Add") Add();
  if (tool == "Edit") Edit();
  if (tool == "Delete") Delete();
  if (tool == "Print") Print();
  if (tool == "MoveUp") MoveUp();
  if (tool == "MoveDown") MoveDown();
}

void PopupEditor::Add() {
  // At kMaxListRows entries, a warning is shown and nothing is added.
  if (AtLimit(entries_.size(), kTooMany)) return;
  KeyEditValues values;
  if (!view_.EditEntry(KeyEditMode::PopupEntry, values)) return;
  // A new entry starts unflagged and is appended at the end, then selected in the current column.
  entries_.push_back({false, values.key, values.command});
  Select(Rows() - 1, Column());
}

void PopupEditor::Edit() {
  if (Row() < 0) return;
  PopupEntry& entry = entries_[Row()];
  // The description stays empty because popup mode disables that box.
  KeyEditValues values{entry.caption, entry.command, ""};
  if (!view_.EditEntry(KeyEditMode::PopupEntry, values)) return;
  entry.caption = values.key;
  entry.command = values.command;
}

void PopupEditor::Delete() {
  if (Row() < 0 || !ConfirmDelete("メニュー名", entries_[Row()].caption)) return;
  entries_.erase(entries_.begin() + Row());
  // Deleting the last of 3 rows leaves row 1 selected; deleting the only row leaves -1.
  KeepRowInside();
}

void PopupEditor::Swap(int row, int other) {
  std::swap(entries_[row], entries_[other]);
  // The selection follows the moved entry.
  Select(other, Column());
}

void PopupEditor::MoveUp() {
  if (Row() > 0) Swap(Row(), Row() - 1);
}

void PopupEditor::MoveDown() {
  // The Row() >= 0 test keeps an empty grid from moving anything.
  if (Row() >= 0 && Row() < Rows() - 1) Swap(Row(), Row() + 1);
}

bool PopupEditor::Close() {
  app_.host.ui.SetBusyPointer(true);
  std::vector<std::string> rows;
  // Every row is written back, changed or not.
  for (const PopupEntry& entry : entries_) rows.push_back(EntryRow(entry));
  WriteListSection(app_.ini, kInCommandSection, rows);
  return true;
}

}  // namespace tolvane
