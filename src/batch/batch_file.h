// A batch file: plain CP932 text whose lines make a head, a block repeated for every dropped
// drawing, and a tail; a "[VBSCRIPT]" line makes it a VBScript that drives the CAD.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

class Files;

struct BatchFile {
  // Each piece holds its lines, every one followed by CR LF.
  std::string head;
  std::string repeat;
  std::string tail;
  bool vbscript = false;
};

// Sorts the lines into the pieces: a marker or comment line is never copied, and markers are
// whole lines compared upper-cased, without trimming.
BatchFile SplitBatchLines(const std::vector<std::string>& lines);
// The lines of a text, whatever its line ends (CR LF, CR or LF); a final line end adds no line.
std::vector<std::string> TextLines(std::string_view text);
// The batch file at `path`; nothing when it cannot be read.
std::optional<BatchFile> ReadBatchFile(Files& files, const std::string& path);

}  // namespace tolvane
