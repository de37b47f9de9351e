/*
 * Reads a batch file's bytes, converts them from CP932 to UTF-8, splits them into lines and sorts
 * the lines into head, repeat and tail pieces. SplitBatchLines keeps a pointer to the piece being
 * filled and moves it at each marker line.
 */
#include "batch/batch_file.h"

#include "base/codepage.h"
#include "base/text.h"
#include "platform/files.h"

namespace tolvane {
namespace {

constexpr char kLineEnd[] = "\r\n";

// Only a first character of ' or ; marks a comment, so an indented one is kept.
bool IsComment(const std::string& line) {
  return !line.empty() && (line.front() == '\'' || line.front() == ';');
}

}  // namespace

BatchFile SplitBatchLines(const std::vector<std::string>& lines) {
  BatchFile batch;
  // Lines before any marker go to the head; a later [REPEAT] line points back at the repeat piece
  // and appends to it.
  std::string* piece = &batch.head;
  for (const std::string& line : lines) {
    std::string marker = UCase(line);
    if (marker == "[VBSCRIPT]") {
      batch.vbscript = true;
    } else if (marker == "[REPEAT]") {
      piece = &batch.repeat;
    } else if (marker == "[END REPEAT]") {
      piece = &batch.tail;
    } else if (!IsComment(line)) {
      piece->append(line).append(kLineEnd);
    }
  }
  return batch;
}

std::vector<std::string> TextLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    // CR LF counts as one line end and a lone CR or LF as one each, so "a\r\rb" gives "a", "",
    // "b".
    start = end + (text.compare(end, 2, kLineEnd) == 0 ? 2 : 1);
  }
  return lines;
}

std::optional<BatchFile> ReadBatchFile(Files& files, const std::string& path) {
  std::optional<std::string> bytes = files.ReadBytes(path);
  if (!bytes) return std::nullopt;
  return SplitBatchLines(TextLines(Cp932ToUtf8(*bytes)));
}

}  // namespace tolvane
