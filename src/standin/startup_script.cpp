#include "standin/startup_script.h"

#include <fstream>
#include <iterator>

#include "base/codepage.h"
#include "base/text.h"
#include "batch/batch_file.h"

namespace tolvane::standin {

std::optional<std::wstring> StartupScriptPath(const std::vector<std::wstring>& arguments) {
  for (std::size_t index = 0; index + 1 < arguments.size(); ++index) {
    if (arguments[index] == L"/b" || arguments[index] == L"/B") return arguments[index + 1];
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> ReadStartupScript(const std::wstring& path) {
  std::ifstream file(path.c_str(), std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return TextLines(Cp932ToUtf8(bytes));
}

bool RunStartupScript(sim::SimCad& cad, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    // A line that starts with ";" is a comment of the script (a batch ends "CLOSE" that way).
    if (Left(line, 1) == ";") continue;
    std::vector<std::string> words = Split(Trim(line), " ");
    std::string command = words.empty() ? "" : UCase(words[0]);
    if (command == "QUIT" || command == "_QUIT") return false;
    // Blanks end an input as Enter does, as in any script.
    cad.Post(line);
    cad.Enter();
  }
  return true;
}

}  // namespace tolvane::standin
