// Text helpers with the character semantics the system is written in: UTF-8 strings, positions and
// lengths counted in characters (code points), 1-based positions, 0 meaning "not found".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// Number of characters (code points) in the text.
long Len(std::string_view text);

// The characters from the 1-based position `start` on, at most `length` of them (all when omitted).
// A start beyond the end gives empty text.
std::string Mid(std::string_view text, long start, long length = -1);
std::string Left(std::string_view text, long length);
std::string Right(std::string_view text, long length);

// 1-based position of `find` in `text`, searching from `start`; 0 when absent. An empty `find`
// is found at `start` while `start` lies within the text or just after it.
long InStr(std::string_view text, std::string_view find, long start = 1);
// 1-based position of the last `find` that ends at or before `start` (-1: the end of the text).
long InStrRev(std::string_view text, std::string_view find, long start = -1);

// Upper case for ASCII and full-width Latin letters; every other character is left as it is.
std::string UCase(std::string_view text);
std::string LCase(std::string_view text);

// Blanks (U+0020) removed from both ends, the start or the end.
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

// Every occurrence of `find` replaced, left to right, without rescanning replaced text.
std::string Replace(std::string_view text, std::string_view find, std::string_view with);

// Pieces between the delimiters. Empty text gives no pieces at all; "a|" gives "a" and "".
std::vector<std::string> Split(std::string_view text, std::string_view delimiter);
std::string Join(const std::vector<std::string>& pieces, std::string_view delimiter);

// The text before the first NUL character, as a fixed buffer filled by a system call is read.
std::string UpToNul(std::string_view text);

// The character for a code point, in UTF-8.
std::string CharOf(char32_t codePoint);
// The code points of a UTF-8 text; a byte that starts no well-formed character gives U+FFFD.
std::u32string CodePoints(std::string_view text);
std::string TextOf(std::u32string_view codePoints);

}  // namespace tolvane
