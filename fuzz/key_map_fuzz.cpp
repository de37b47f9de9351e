// Any file as the local settings file, its "KeyMap" rows built into the key map: every code is a
// key's (0 matching none), and every surge row one of the table's.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_machine.h"
#include "input/key_map.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tolvane;
  fuzz::FuzzMachine& machine = fuzz::Machine();
  machine.WriteFile(fuzz::kLocalIni, std::string_view(reinterpret_cast<const char*>(data), size));
  App& app = machine.Program();
  app.keyMap = {};
  BuildKeyMap(app);
  for (const KeyMapEntry& entry : app.keyMap) {
    if (entry.MatchCode < 0 || entry.MatchCode > 255 || entry.VirtualKey < 0 ||
        entry.VirtualKey > 255) {
      __builtin_trap();
    }
    if (entry.SurgeRow < 0 || entry.SurgeRow > 36) __builtin_trap();
  }
  return 0;
}
