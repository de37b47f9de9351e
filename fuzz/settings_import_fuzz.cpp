// Any file as an old settings file "Tolvane.ini", imported: the first byte picks the table (one
// at a time: each row written rewrites the shared file), the rest is the file. Every row written
// is in the current convention: no DIESEL or AutoLISP command, and a command field in the place
// of the old one.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/text.h"
#include "core/ini.h"
#include "dialogs/settings_import.h"
#include "fuzz_machine.h"
#include "tables/command_tables.h"

namespace {

constexpr char kOldFile[] = "C:\\Tolvane\\LocalFiles\\Tolvane.ini";

class ChoosingView : public tolvane::SettingsImportView {
 public:
  explicit ChoosingView(tolvane::ImportChoice choice) : choice_(choice) {}
  std::optional<std::string> ChooseFile(const tolvane::FileRequest&) override { return kOldFile; }
  std::optional<tolvane::ImportChoice> ChooseTables() override { return choice_; }

 private:
  tolvane::ImportChoice choice_;
};

bool IsImported(const std::string& command) {
  return command.empty() || (!command.starts_with('$') && !command.starts_with('!'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tolvane;
  if (size == 0) return 0;
  const int table = data[0] % 3;
  const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
  fuzz::FuzzMachine& machine = fuzz::Machine();
  machine.WriteFile(kOldFile, file);
  machine.WriteFile(fuzz::kCommonIni, "");
  App& app = machine.Program();
  ChoosingView view({table == 0, table == 1, table == 2});
  ImportOldSettings(app, view);

  Ini& ini = app.ini;
  for (int state = 1; state <= kPromptStates; ++state) {
    for (int row = state == 1 ? 1 : 11; row <= kSurgeRows; ++row) {
      std::string old;
      std::string command;
      ini.ReadIni(SurgeSection(state), SurgeRowKey(row), old, kOldFile);
      ini.ReadIni(SurgeSection(state), SurgeRowKey(row), command);
      // A quoted old value may keep blanks or tabs before a "$", which reading the new value
      // trims away.
      bool leadingBlanks = !old.empty() && (old[0] == ' ' || old[0] == '\t');
      if (!leadingBlanks && !IsImported(command)) __builtin_trap();
    }
  }
  for (const auto& [section, commandField] :
       {std::pair{kShortCmdSection, 1}, std::pair{kInCommandSection, 2}}) {
    for (int row = 1; row <= kMaxListRows; ++row) {
      std::string value;
      ini.ReadIni(section, ListRowKey(row), value);
      if (value.empty()) continue;
      std::vector<std::string> fields = Split(value, "|");
      if (fields.size() < 3 || !IsImported(fields[commandField])) __builtin_trap();
    }
  }
  return 0;
}
