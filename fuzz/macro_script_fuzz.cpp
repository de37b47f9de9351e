// A command string, any text, through the command language to the generated script: every line
// must compile and carry its text unchanged through the script's CP932 file, and every loop must
// be one the script can run.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "macro/macro_parser.h"
#include "macro/script_writer.h"
#include "script_check.h"

namespace {

bool IsNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// "For <name>=1 To <count>": a plain name that starts with a letter, and a count in decimal.
bool IsWellFormedLoop(std::string_view line) {
  constexpr std::string_view kFor = "For ";
  constexpr std::string_view kFrom = "=1 To ";
  if (!line.starts_with(kFor)) return true;
  line.remove_prefix(kFor.size());
  std::size_t nameEnd = 0;
  while (nameEnd < line.size() && IsNameCharacter(line[nameEnd])) ++nameEnd;
  if (nameEnd == 0 || !(line[0] >= 'A' && line[0] <= 'Z')) return false;
  line.remove_prefix(nameEnd);
  if (!line.starts_with(kFrom) || line.size() == kFrom.size()) return false;
  for (char c : line.substr(kFrom.size())) {
    if (!((c >= '0' && c <= '9') || c == '.')) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tolvane;
  const std::string command(reinterpret_cast<const char*>(data), size);
  MacroMessage ignore = [](const std::string&, const std::string&) {};
  std::optional<ParsedMacro> parsed = ParseMacro(command, "Tolvane", ignore);
  if (!parsed) return 0;
  std::optional<std::vector<std::string>> lines =
      TranslateToScript(*parsed, "C:\\Tolvane\\CommonFiles\\", ignore, "Tolvane");
  if (!lines) return 0;
  for (const std::string& line : *lines) {
    if (!fuzz::IsWellFormedScriptLine(line) || !IsWellFormedLoop(line)) __builtin_trap();
  }
  return 0;
}
