#include "dialogs/settings_import.h"

#include <vector>

#include "base/text.h"
#include "core/app.h"
#include "core/file_troubles.h"
#include "core/ini.h"
#include "input/command_box.h"
#include "tables/command_tables.h"
#include "tables/popup_menu.h"

namespace tolvane {
namespace {

constexpr char kFileTitle[] = "設定ファイルを選択";
constexpr char kFileFilter[] = "Tolvane設定ファイル(Tolvane.ini)|*.ini";
constexpr char kFileName[] = "Tolvane";
constexpr char kNotOldSettings[] = "Tolvane旧設定ファイルではありません。";
constexpr char kChooseOne[] = "少なくとも1つの項目は選択して下さい。";
constexpr char kImported[] =
    "設定ファイルのインポートは正常に終了しました。\r\nTolvaneを再起動して下さい。";
constexpr char kNotWritten[] =
    "設定ファイルに書き込めませんでした。\r\n設定ファイルが読み取り専用になっていないか確認して"
    "下さい。";
constexpr char kOldFileLost[] =
    "旧設定ファイルを読み込めなくなったため、インポートを途中で中止しました。\r\n"
    "Tolvaneを再起動して下さい。";
constexpr int kShortCmdCommandField = 2;
constexpr int kInCommandCommandField = 3;
constexpr int kRowFields = 3;
// The surge rows of the letters; the digits before them have a command in state 1 only.
constexpr int kFirstLetterRow = 11;

// An old command as the shared file stores it now; a blank left at its end by the conversion
// ("LINE _") is kept as "_", as every writer of commands keeps it.
std::string StoredCommand(const std::string& oldCommand) {
  return EncodeTrailingSpaces(ConvertOldCommand(oldCommand));
}

// Reads the old file and writes the shared one; remembers whether every write went through.
class TableCopy {
 public:
  TableCopy(App& app, const std::string& oldFile)
      : ini_(app.ini), oldFile_(oldFile), failedReads_(ini_.UnreadableReads()) {}

  bool AllWritten() const { return allWritten_; }
  // The old file could not be read at some row: nothing was written from there on.
  bool OldFileLost() const { return ini_.UnreadableReads() != failedReads_; }

  void SurgeKeys() {
    for (int state = 1; state <= kPromptStates; ++state) {
      for (int row = state == 1 ? 1 : kFirstLetterRow; row <= kSurgeRows; ++row) {
        const std::string section = SurgeSection(state);
        const std::string key = SurgeRowKey(row);
        Write(section, key, StoredCommand(Read(section, key)));
      }
    }
  }

  // Every one of the 99 rows, so that an old gap empties the current row.
  void ListSection(const std::string& section, int commandField) {
    for (int row = 1; row <= kMaxListRows; ++row) {
      const std::string key = ListRowKey(row);
      std::string value = Read(section, key);
      if (!value.empty()) value = ConvertRow(value, commandField);
      Write(section, key, value);
    }
  }

 private:
  // A row with fewer fields has the missing ones empty.
  static std::string ConvertRow(const std::string& row, int commandField) {
    std::vector<std::string> fields = Split(row, "|");
    fields.resize(kRowFields);
    fields[commandField - 1] = StoredCommand(fields[commandField - 1]);
    return Join(fields, "|");
  }

  std::string Read(const std::string& section, const std::string& key) {
    std::string value;
    ini_.ReadIni(section, key, value, oldFile_);
    return value;
  }

  // A row the old file did not give is not written as empty over the current one.
  void Write(const std::string& section, const std::string& key, const std::string& value) {
    if (OldFileLost() || !ini_.WriteIni(section, key, value)) allWritten_ = false;
  }

  Ini& ini_;
  const std::string& oldFile_;
  const long failedReads_;
  bool allWritten_ = true;
};

}  // namespace

bool AcceptImportChoice(App& app, const ImportChoice& choice) {
  if (choice.surgeKey || choice.shortCmd || choice.popupMenu) return true;
  app.host.ui.MessageBox(kChooseOne, app.AppTitle, mb::kExclamation);
  return false;
}

std::string ConvertOldCommand(std::string_view command) {
  if (command.empty()) return "";
  const std::string first = Left(command, 1);
  if (first == "$" || first == "!") return "";
  const long length = Len(command);
  if (Right(command, 1) == "_") return Left(command, length - 1);
  if (length >= 2 && Mid(command, length - 1, 1) == "^") return std::string(command);
  return std::string(command) + "_";
}

void ImportOldSettings(App& app, SettingsImportView& view) {
  std::optional<std::string> oldFile = view.ChooseFile(
      {.title = kFileTitle, .filter = kFileFilter, .initialName = kFileName, .mustExist = true});
  if (!oldFile) return;
  Ui& ui = app.host.ui;
  // A file that cannot be read now is not one without the mark.
  if (FileError error = app.host.files.Read(*oldFile).error; error != FileError::None) {
    ui.MessageBox(CannotReadFileText(*oldFile, error), app.AppTitle, mb::kExclamation);
    return;
  }
  std::string loaded;
  app.ini.ReadIni("System", "TvMenuLoaded", loaded, *oldFile);
  if (loaded.empty()) {
    ui.MessageBox(kNotOldSettings, app.AppTitle, mb::kExclamation);
    return;
  }
  std::optional<ImportChoice> choice = view.ChooseTables();
  if (!choice) return;
  ui.SetBusyPointer(true);
  TableCopy copy(app, *oldFile);
  if (choice->surgeKey) copy.SurgeKeys();
  if (choice->shortCmd) copy.ListSection(kShortCmdSection, kShortCmdCommandField);
  if (choice->popupMenu) copy.ListSection(kInCommandSection, kInCommandCommandField);
  // The tables in memory follow the file: an editor opened before the restart would otherwise
  // number its rows from the old table and overwrite imported ones.
  app.surgeKeys = LoadSurgeKeys(app.ini);
  app.shortCommands = LoadShortCommands(app.ini);
  // The command box lists entries of the table by their number, and the popup menu holds its
  // rows: both are built again from the new tables.
  FillCommandList(app);
  RefreshPopupMenu(app);
  ui.SetBusyPointer(false);
  // The end is told as normal only when every row reached the file.
  if (copy.AllWritten()) {
    ui.MessageBox(kImported, app.AppTitle, mb::kInformation);
  } else if (copy.OldFileLost()) {
    ui.MessageBox(kOldFileLost, app.AppTitle, mb::kExclamation);
  } else {
    ui.MessageBox(kNotWritten, app.AppTitle, mb::kExclamation);
  }
}

}  // namespace tolvane
