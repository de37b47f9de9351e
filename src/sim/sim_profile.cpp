/*
 * Reads and writes profile keys through Files. The file is decoded from CP932 into UTF-8 lines,
 * and Find locates the first matching section and key. GetString returns the value cut to the
 * caller's buffer, while WriteString edits the line list and writes it back with CR LF ends. Both
 * use Find, so they agree on which line a section and key name mean.
 */
#include "sim/sim_profile.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/codepage.h"
#include "base/text.h"

namespace tolvane::sim {
namespace {

// Text made only of blanks and tabs gives an empty string; other whitespace, such as CR, is kept.
std::string TrimBlanksAndTabs(std::string_view text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

bool SameName(std::string_view a, std::string_view b) { return UCase(a) == UCase(b); }

// The file's lines in UTF-8, without their line ends.
std::vector<std::string> Lines(const std::string& cp932) {
  std::vector<std::string> lines;
  std::string text = Cp932ToUtf8(cp932);
  size_t from = 0;
  // A final line end adds no empty line: "a\r\nb\r\n" gives {"a", "b"}, because the loop stops
  // once from passes the end.
  while (from < text.size()) {
    size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    from = end + 1;
  }
  return lines;
}

// A line is a header when its first non-blank character is '['; the name is what stands before the
// first ']', trimmed, or the rest of the line when no ']' follows, so "[ Main ] x" gives "Main".
std::optional<std::string> SectionName(const std::string& line) {
  std::string trimmed = TrimBlanksAndTabs(line);
  if (trimmed.empty() || trimmed[0] != '[') return std::nullopt;
  size_t close = trimmed.find(']');
  return TrimBlanksAndTabs(trimmed.substr(1, close == std::string::npos ? std::string::npos
                                                                        : close - 1));
}

struct KeyLine {
  std::string name;
  std::string value;
};

// Splits at the first '=', so a value may itself hold '='; a line without '=' is no key.
std::optional<KeyLine> KeyOf(const std::string& line) {
  size_t equals = line.find('=');
  if (equals == std::string::npos) return std::nullopt;
  return KeyLine{TrimBlanksAndTabs(line.substr(0, equals)),
                 TrimBlanksAndTabs(line.substr(equals + 1))};
}

// Where a section and a key stand among the lines.
struct Position {
  std::optional<size_t> section;       // the section's header line
  size_t sectionEnd = 0;               // one past the section's last non-blank line
  std::optional<size_t> key;           // the key's line
};

// Only the first section of the name counts: once it is found, the next header ends the search, so
// a later section of the same name is neither read nor written. Within the section the first key
// of the name wins, and blank lines after its last entry stay outside sectionEnd.
Position Find(const std::vector<std::string>& lines, const std::string& section,
              const std::string& key) {
  Position position;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::optional<std::string> name = SectionName(lines[i]);
    if (!name) continue;
    if (position.section) break;
    if (!SameName(*name, section)) continue;
    position.section = i;
    position.sectionEnd = i + 1;
    for (size_t j = i + 1; j < lines.size() && !SectionName(lines[j]); ++j) {
      if (TrimBlanksAndTabs(lines[j]).empty()) continue;
      position.sectionEnd = j + 1;
      std::optional<KeyLine> keyLine = KeyOf(lines[j]);
      if (!position.key && keyLine && SameName(keyLine->name, key)) position.key = j;
    }
  }
  return position;
}

// Strips exactly one pair of matching quotes; a value that opens with a double quote and closes
// with a single one keeps both.
std::string Unquoted(const std::string& value) {
  if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0]) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// The CP932 bytes that fit a buffer of `size`, never half a double-byte character.
std::string CutToBuffer(const std::string& cp932, long size) {
  // One byte is kept for the terminator, so size 5 leaves room for 4 bytes; a lead byte in
  // 0x81–0x9F or 0xE0–0xFC takes two, and a pair that would pass the room is left out whole. Size
  // 0 or less gives an empty string.
  size_t room = size > 0 ? static_cast<size_t>(size - 1) : 0;
  size_t end = 0;
  while (end < cp932.size()) {
    unsigned char lead = static_cast<unsigned char>(cp932[end]);
    size_t width = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC) ? 2 : 1;
    if (end + width > room) break;
    end += width;
  }
  return cp932.substr(0, std::min(end, cp932.size()));
}

}  // namespace

// The default is trimmed like a read value but not unquoted; a missing file, section or key leaves
// it in place, and the read error is passed back either way.
ProfileRead SimProfile::GetString(const std::string& section, const std::string& key,
                                  const std::string& defaultValue, long size,
                                  const std::string& file) {
  std::string value = TrimBlanksAndTabs(defaultValue);
  FileRead read = files_.Read(file);
  if (read.bytes) {
    std::vector<std::string> lines = Lines(*read.bytes);
    Position position = Find(lines, section, key);
    if (position.key) value = Unquoted(KeyOf(lines[*position.key])->value);
  }
  std::string bytes = Utf8ToCp932(value);
  std::string cut = CutToBuffer(bytes, size);
  // When the value was cut, count is size - 1 even if a double-byte character made the cut
  // shorter, otherwise it is the byte length: 6 bytes with a double-byte character at offset 2 and
  // size 4 give a 2-byte cut and count 3.
  long count = cut.size() < bytes.size() ? std::max(size - 1, 0L) : static_cast<long>(cut.size());
  return {count, Cp932ToUtf8(cut), read.error};
}

// An existing key keeps its name as the file spells it; a new key goes after the section's last
// non-blank line, ahead of trailing blank lines; a missing section is appended, with the key, at
// the end of the file.
FileError SimProfile::WriteString(const std::string& section, const std::string& key,
                                  const std::string& value, const std::string& file) {
  FileRead read = files_.Read(file);
  // Writing a file that could not be read would leave it holding this one key.
  if (read.error != FileError::None && read.error != FileError::Missing) return read.error;
  std::vector<std::string> lines;
  if (read.bytes) lines = Lines(*read.bytes);
  Position position = Find(lines, section, key);
  std::string keyLine = key + "=" + value;
  if (position.key) {
    lines[*position.key] = KeyOf(lines[*position.key])->name + "=" + value;
  } else if (position.section) {
    lines.insert(lines.begin() + static_cast<long>(position.sectionEnd), keyLine);
  } else {
    lines.push_back("[" + section + "]");
    lines.push_back(keyLine);
  }
  std::string text;
  // Every line, the last included, ends in CR LF before the text is encoded back to CP932.
  for (const std::string& line : lines) text += line + "\r\n";
  return files_.Write(file, Utf8ToCp932(text));
}

}  // namespace tolvane::sim
