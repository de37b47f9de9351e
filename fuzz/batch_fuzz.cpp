// A batch file, any bytes, and the drawings dropped on it. The input is the batch file, a NUL byte,
// then the drawings' paths in UTF-8, one a line. The script has the head once, the repeat block
// once per drawing and the tail, line for line; in a VBScript batch whose own literals are well
// formed, the paths filled into them are too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/codepage.h"
#include "base/text.h"
#include "batch/batch_file.h"
#include "batch/batch_script.h"
#include "script_check.h"

namespace {

// A path as the shell can drop it: no control character and none of the characters Windows
// forbids in names.
std::string AsDroppedPath(std::string_view line) {
  std::string path;
  for (char c : line) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || std::string_view("\"<>|?*").find(c) != std::string_view::npos) continue;
    path += c;
  }
  return path;
}

std::size_t LineCount(const std::string& piece) { return tolvane::TextLines(piece).size(); }

bool AllLiteralsWellFormed(const std::string& text) {
  for (const std::string& line : tolvane::TextLines(text)) {
    if (!tolvane::fuzz::HasWellFormedLiterals(line)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tolvane;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t nul = input.find('\0');
  std::string_view file = input.substr(0, nul);
  std::vector<std::string> drawings;
  if (nul != std::string_view::npos) {
    for (const std::string& line : TextLines(input.substr(nul + 1))) {
      drawings.push_back(AsDroppedPath(line));
    }
  }

  BatchFile batch = SplitBatchLines(TextLines(Cp932ToUtf8(file)));
  std::string script = ComposeBatchScript(batch, drawings, "C:\\出力\\");

  std::size_t expected = LineCount(batch.head) + LineCount(batch.tail) +
                         (batch.repeat.empty() ? 0 : drawings.size() * LineCount(batch.repeat));
  if (LineCount(script) != expected) __builtin_trap();
  if (batch.vbscript && AllLiteralsWellFormed(batch.head + batch.repeat + batch.tail) &&
      !AllLiteralsWellFormed(script)) {
    __builtin_trap();
  }
  return 0;
}
