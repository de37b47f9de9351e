/*
 * RewriteFileReferences replaces a leading "\old" reference with "\new" in every surge key, short
 * command and stored popup command. Each changed entry is written to the ini at once. The popup
 * menu is rebuilt only when a popup row changed.
 */
#include "toolbox/file_references.h"

#include "base/text.h"
#include "core/app.h"
#include "tables/command_tables.h"
#include "tables/popup_menu.h"

namespace tolvane {
namespace {

// Registered names are digits, "." and an upper-case extension, so the comparison is letter-case
// blind in effect.
bool Rewrite(std::string& command, const std::string& from, const std::string& to) {
  // For example, with from "\1.TXT", the command "\1.txt[Draw]" matches. It becomes "\2.TXT"
  // followed by the text after the sixth character, "[Draw]".
  if (UCase(Left(command, Len(from))) != from) return false;
  command = to + Mid(command, Len(from) + 1);
  return true;
}

void RewriteSurgeKeys(App& app, const std::string& from, const std::string& to) {
  for (int row = 1; row <= kSurgeRows; ++row) {
    for (int state = 1; state <= kPromptStates; ++state) {
      std::string& command = app.surgeKeys[row - 1][state - 1];
      // Only changed cells are written.
      if (Rewrite(command, from, to)) WriteSurgeKey(app.ini, row, state, command);
    }
  }
}

void RewriteShortCommands(App& app, const std::string& from, const std::string& to) {
  // The row number follows the list position from 1, the same key the short-command rows are
  // stored under.
  int row = 1;
  for (ShortCommand& entry : app.shortCommands) {
    if (Rewrite(entry.Command, from, to)) {
      app.ini.WriteIni(kShortCmdSection, ListRowKey(row), ShortCommandRow(entry));
    }
    ++row;
  }
}

void RewritePopupEntries(App& app, const std::string& from, const std::string& to) {
  bool changed = false;
  for (int row = 1; row <= kMaxListRows; ++row) {
    std::string value;
    // Popup rows are rewritten in the ini itself, up to the first missing row.
    if (app.ini.ReadIni(kInCommandSection, ListRowKey(row), value) == 0) break;
    std::vector<std::string> fields = Split(value, "|");
    // Rows with fewer than three fields are left as they are.
    if (fields.size() < 3 || !Rewrite(fields[2], from, to)) continue;
    app.ini.WriteIni(kInCommandSection, ListRowKey(row),
                     fields[0] + "|" + fields[1] + "|" + fields[2]);
    changed = true;
  }
  if (changed) RefreshPopupMenu(app);
}

}  // namespace

void RewriteFileReferences(App& app, const std::string& oldName, const std::string& newName) {
  // The backslash matches the "\file[caption]" form that a screen-menu line running its file puts
  // into a command.
  std::string from = "\\" + oldName;
  std::string to = "\\" + newName;
  RewriteSurgeKeys(app, from, to);
  RewriteShortCommands(app, from, to);
  RewritePopupEntries(app, from, to);
}

}  // namespace tolvane
