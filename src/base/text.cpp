/*
 * Implements character-based string helpers over UTF-8 bytes. ByteOffset and CharsBefore convert
 * between character indexes and byte offsets by skipping continuation bytes, and Mid, Left, Right,
 * InStr and InStrRev build on them. Case mapping changes bytes in place and keeps byte lengths
 * equal. CodePoints decodes with U+FFFD for bad sequences, and CharOf and TextOf encode back.
 */
#include "base/text.h"

#include <algorithm>

namespace tolvane {
namespace {

bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Byte offset of the character with the 0-based index `index`; the text's size when past the end.
size_t ByteOffset(std::string_view text, long index) {
  size_t offset = 0;
  // Each step passes one lead byte and its continuation bytes, so in "aé" (61 C3 A9) index 2 gives
  // offset 3.
  while (index > 0 && offset < text.size()) {
    ++offset;
    while (offset < text.size() && IsContinuationByte(static_cast<unsigned char>(text[offset]))) {
      ++offset;
    }
    --index;
  }
  return offset;
}

// Bytes of the character a lead byte starts; 0 for a byte that starts none.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // Bytes 0x80 to 0xBF are continuations, and 0xC0 and 0xC1 could only start overlong two-byte
  // forms, so neither starts a character.
  if (lead < 0xC2) return 0;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return lead < 0xF5 ? 4 : 0;
}

long CharsBefore(std::string_view text, size_t byteOffset) {
  return Len(text.substr(0, byteOffset));
}

std::string MapLetters(std::string_view text, bool toUpper) {
  std::string result(text);
  for (size_t i = 0; i < result.size(); ++i) {
    unsigned char byte = static_cast<unsigned char>(result[i]);
    if (toUpper && byte >= 'a' && byte <= 'z') {
      result[i] = static_cast<char>(byte - 32);
    } else if (!toUpper && byte >= 'A' && byte <= 'Z') {
      result[i] = static_cast<char>(byte + 32);
    } else if (byte == 0xEF && i + 2 < result.size()) {
      // Full-width Latin letters: U+FF21..FF3A (EF BC A1..BA) and U+FF41..FF5A (EF BD 81..9A).
      unsigned char second = static_cast<unsigned char>(result[i + 1]);
      unsigned char third = static_cast<unsigned char>(result[i + 2]);
      if (toUpper && second == 0xBD && third >= 0x81 && third <= 0x9A) {
        result[i + 1] = static_cast<char>(0xBC);
        result[i + 2] = static_cast<char>(third + 0x20);
      } else if (!toUpper && second == 0xBC && third >= 0xA1 && third <= 0xBA) {
        result[i + 1] = static_cast<char>(0xBD);
        result[i + 2] = static_cast<char>(third - 0x20);
      }
      // Skipping the two bytes after EF keeps the loop on character starts; e.g. U+FF41 (EF BD 81)
      // upper-cases to U+FF21 (EF BC A1) with the same byte length.
      i += 2;
    }
  }
  return result;
}

}  // namespace

// Counts every byte that is not 10xxxxxx, so a stray lead byte without its continuations still
// counts as one character.
long Len(std::string_view text) {
  return static_cast<long>(std::count_if(text.begin(), text.end(), [](char c) {
    return !IsContinuationByte(static_cast<unsigned char>(c));
  }));
}

std::string Mid(std::string_view text, long start, long length) {
  if (start < 1) start = 1;
  size_t from = ByteOffset(text, start - 1);
  if (length < 0) return std::string(text.substr(from));
  // The length is counted from `from`, so Mid("abcde", 2, 3) gives "bcd", and a length past the
  // end stops at the end of the text.
  size_t to = from + ByteOffset(text.substr(from), length);
  return std::string(text.substr(from, to - from));
}

std::string Left(std::string_view text, long length) {
  if (length <= 0) return {};
  return std::string(text.substr(0, ByteOffset(text, length)));
}

std::string Right(std::string_view text, long length) {
  long total = Len(text);
  if (length >= total) return std::string(text);
  if (length <= 0) return {};
  // For Right("abcde", 2), total is 5 and Mid from position 4 gives "de".
  return Mid(text, total - length + 1);
}

long InStr(std::string_view text, std::string_view find, long start) {
  if (start < 1) start = 1;
  // A start of two or more past the end gives 0 even for an empty find, while a start just after
  // the end lets an empty find match there.
  if (start > Len(text) + 1) return 0;
  size_t from = ByteOffset(text, start - 1);
  size_t found = text.find(find, from);
  if (found == std::string_view::npos) return 0;
  // Converts the byte position of the match back into a 1-based character position.
  return CharsBefore(text, found) + 1;
}

long InStrRev(std::string_view text, std::string_view find, long start) {
  long total = Len(text);
  if (start < 0) start = total;
  if (start > total) return 0;
  // An empty find returns start itself, which is 0 for empty text with the default start.
  if (find.empty()) return start;
  // Only the bytes of the first `start` characters are searched: InStrRev("abcab", "ab") gives 4,
  // while with start 4 it gives 1.
  size_t end = ByteOffset(text, start);
  if (find.size() > end) return 0;
  size_t found = text.substr(0, end).rfind(find);
  if (found == std::string_view::npos) return 0;
  return CharsBefore(text, found) + 1;
}

std::string UCase(std::string_view text) { return MapLetters(text, true); }
std::string LCase(std::string_view text) { return MapLetters(text, false); }

std::string LTrim(std::string_view text) {
  // Only U+0020 is trimmed; tabs and other blanks stay.
  size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
  size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trim(std::string_view text) { return LTrim(RTrim(text)); }

std::string Replace(std::string_view text, std::string_view find, std::string_view with) {
  if (find.empty()) return std::string(text);
  std::string result;
  size_t from = 0;
  // The search resumes after the match in the source, so replacing "a" with "aa" in "aa" gives
  // "aaaa" and never loops.
  for (size_t found = text.find(find); found != std::string_view::npos;
       found = text.find(find, from)) {
    result.append(text.substr(from, found - from)).append(with);
    from = found + find.size();
  }
  result.append(text.substr(from));
  return result;
}

std::vector<std::string> Split(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> pieces;
  // Empty text gives no pieces before the delimiter is looked at, and an empty delimiter gives the
  // whole text as one piece.
  if (text.empty()) return pieces;
  if (delimiter.empty()) return {std::string(text)};
  size_t from = 0;
  for (size_t found = text.find(delimiter); found != std::string_view::npos;
       found = text.find(delimiter, from)) {
    pieces.emplace_back(text.substr(from, found - from));
    from = found + delimiter.size();
  }
  // The rest after the last delimiter is always added, so "|" gives two empty pieces.
  pieces.emplace_back(text.substr(from));
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view delimiter) {
  std::string result;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) result.append(delimiter);
    result.append(pieces[i]);
  }
  return result;
}

std::string UpToNul(std::string_view text) {
  return std::string(text.substr(0, text.find('\0')));
}

std::string CharOf(char32_t codePoint) {
  std::string result;
  // The byte count is chosen by range: 1 below 0x80, 2 below 0x800, 3 below 0x10000, else 4; e.g.
  // U+00E9 gives C3 A9.
  if (codePoint < 0x80) {
    result += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    result += static_cast<char>(0xC0 | (codePoint >> 6));
    result += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    result += static_cast<char>(0xE0 | (codePoint >> 12));
    result += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    result += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    result += static_cast<char>(0xF0 | (codePoint >> 18));
    result += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    result += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    result += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
  return result;
}

std::u32string CodePoints(std::string_view text) {
  std::u32string points;
  points.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[at]);
    size_t length = SequenceLength(lead);
    // The lead byte keeps its low 7 - length bits, e.g. 0x1F for a two-byte lead; a one-byte or
    // invalid lead is taken whole.
    char32_t point = length <= 1 ? lead : lead & (0xFF >> (length + 1));
    size_t taken = 1;
    // Stops early at the end of the text or at a byte that is no continuation, which leaves taken
    // below length.
    while (taken < length && at + taken < text.size() &&
           IsContinuationByte(static_cast<unsigned char>(text[at + taken]))) {
      point = (point << 6) | (static_cast<unsigned char>(text[at + taken]) & 0x3F);
      ++taken;
    }
    // Overlong forms, surrogates and points beyond Unicode are not characters either.
    bool wellFormed = length > 0 && taken == length &&
                      !(length == 3 && (point < 0x800 || (point >= 0xD800 && point < 0xE000))) &&
                      !(length == 4 && (point < 0x10000 || point > 0x10FFFF));
    // Two-byte forms need no range check because C0 and C1 are already refused as leads.
    points.push_back(wellFormed ? point : U'\uFFFD');
    // A bad sequence advances one byte only, so "E3 81 41" gives U+FFFD, U+FFFD, 'A', with each
    // leftover byte decoded on its own.
    at += wellFormed ? taken : 1;
  }
  return points;
}

std::string TextOf(std::u32string_view codePoints) {
  std::string text;
  text.reserve(codePoints.size());
  for (char32_t point : codePoints) text += CharOf(point);
  return text;
}

}  // namespace tolvane
