// Any file as the shared settings file, read as the command tables: the surge keys, the short
// commands, the popup entries and the control-character captions. A command read back is stored
// again unchanged, and the tables keep their shapes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/menu_model.h"
#include "base/text.h"
#include "core/ini.h"
#include "fuzz_machine.h"
#include "tables/command_tables.h"
#include "tables/key_edit_menus.h"
#include "tables/popup_menu.h"

namespace {

// A command as a row reads it survives being stored and read again (unless an underscore stands
// before its trailing blanks, which a hand-edited row can hold and storing cannot tell apart).
void CheckStoredAgain(const std::string& command) {
  if (tolvane::RTrim(command).ends_with('_')) return;
  if (tolvane::DecodeRowCommand(tolvane::EncodeRowCommand(command)) != command) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tolvane;
  fuzz::FuzzMachine& machine = fuzz::Machine();
  machine.WriteFile(fuzz::kCommonIni, std::string_view(reinterpret_cast<const char*>(data), size));
  Ini& ini = machine.Program().ini;

  SurgeKeyTable surgeKeys = LoadSurgeKeys(ini);
  for (int digit = 0; digit < 10; ++digit) {
    for (int state = 1; state < kPromptStates; ++state) {
      if (!surgeKeys[digit][state].empty()) __builtin_trap();
    }
  }
  for (const auto& row : surgeKeys) {
    for (const std::string& command : row) {
      if (command.ends_with('_')) __builtin_trap();
    }
  }

  std::vector<ShortCommand> shortCommands = LoadShortCommands(ini);
  if (shortCommands.size() > static_cast<std::size_t>(kMaxListRows)) __builtin_trap();
  for (const ShortCommand& command : shortCommands) CheckStoredAgain(command.Command);

  std::vector<PopupEntry> entries = ReadPopupEntries(ini);
  if (entries.size() > static_cast<std::size_t>(kMaxListRows)) __builtin_trap();
  for (const PopupEntry& entry : entries) {
    if (entry.separatorAbove && !entry.flagged) __builtin_trap();
    CheckStoredAgain(entry.command);
  }

  MenuBar bar;
  Band& band = bar.GetBand("PopCtrl");
  FillControlCharMenu(ini, band);
  if (band.Tools().size() > 26) __builtin_trap();
  for (const Tool& tool : band.Tools()) {
    std::string notation = ControlNotation(tool);
    if (notation.size() != 2 || notation[0] != '^' || notation[1] < 'A' || notation[1] > 'Z') {
      __builtin_trap();
    }
  }
  return 0;
}
