// Any file as both settings files, read by the settings reader: every number lands in its range,
// every command comes back with its trailing blanks, and a number is read alike into either
// integer type that holds it.
#include <cstddef>
#include <cstdint>
#include <variant>
#include <string>
#include <string_view>

#include "core/setting_ranges.h"
#include "core/settings.h"
#include "fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tolvane;
  fuzz::FuzzMachine& machine = fuzz::Machine();
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  machine.WriteFile(fuzz::kCommonIni, file);
  machine.WriteFile(fuzz::kLocalIni, file);
  Ini& ini = machine.Program().ini;
  Settings settings = ReadSettings(ini, fuzz::kLocalIni);
  if (!SettingsWithinRanges(settings)) __builtin_trap();
  for (const SettingKey& key : kSettingKeys) {
    if (!key.isCommand) continue;
    const std::string& command = settings.*std::get<std::string Settings::*>(key.member);
    if (command.ends_with('_')) __builtin_trap();
  }
  // The raw reader of a number: a key that reads nothing is 0, as is one that is no number.
  std::string text;
  std::int16_t small = 1;
  std::int32_t large = 1;
  long count = ini.ReadIni(kPropertiesSection, "TvUseSurgeKey", text);
  if (count > Ini::kReadSize - 1 || static_cast<long>(text.size()) > 3 * count) __builtin_trap();
  ini.ReadIni(kPropertiesSection, "TvUseSurgeKey", small);
  ini.ReadIni(kPropertiesSection, "TvUseSurgeKey", large);
  if (count == 0 && (small != 0 || large != 0)) __builtin_trap();
  if (small != large && large >= INT16_MIN && large <= INT16_MAX) __builtin_trap();
  return 0;
}
