// The import of old settings: the command tables of an old single settings file "Tolvane.ini",
// converted to the current command conventions and written over the shared settings file's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dialogs/file_request.h"

namespace tolvane {

struct App;

// The tables ticked in the import dialog "設定ファイルのインポート" (frmInport).
struct ImportChoice {
  bool surgeKey = false;
  bool shortCmd = false;
  bool popupMenu = false;
};

class SettingsImportView : public FileChooser {
 public:
  // The import dialog, modal: the tables to import, or nothing when cancelled or closed.
  virtual std::optional<ImportChoice> ChooseTables() = 0;
};

// The import dialog's OK: refused, with its message, while no table is ticked.
bool AcceptImportChoice(App& app, const ImportChoice& choice);

// An old command string in the current convention: the old one sent Enter after a command unless
// it ended in "_", the current one for a trailing blank, stored as "_". Commands starting with "$"
// or "!" (DIESEL and AutoLISP) are not imported and become empty.
std::string ConvertOldCommand(std::string_view command);

// Asks for the old file and the tables, and writes them into the shared settings file.
void ImportOldSettings(App& app, SettingsImportView& view);

}  // namespace tolvane
