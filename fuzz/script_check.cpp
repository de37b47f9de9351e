/*
 * Checks a generated script line by walking its code points. A control character anywhere fails
 * the line. The whole line, and the text inside its quoted literals, must also come back unchanged
 * from a round trip through CP932.
 */
#include "script_check.h"

#include <string>

#include "base/codepage.h"
#include "base/text.h"

namespace tolvane::fuzz {
namespace {

// A tab passes; DEL and the other codes below 0x20 do not.
bool IsControl(char32_t c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

// Unconvertible characters turn into "?", so the text comes back equal only if CP932 holds all of
// it.
bool HoldsInCodePage(std::string_view text) { return Cp932ToUtf8(Utf8ToCp932(text)) == text; }

}  // namespace

bool HasWellFormedLiterals(std::string_view line) {
  std::u32string inside;
  bool inLiteral = false;
  for (char32_t c : CodePoints(line)) {
    if (c == '"') {
      // A doubled quote closes and reopens the literal, so the literal carries on.
      inLiteral = !inLiteral;
    } else if (inLiteral) {
      if (IsControl(c)) return false;
      inside += c;
    } else if (c == '\'') {
      // An apostrophe outside a literal starts a comment, and nothing after it is examined.
      break;
    }
  }
  // A byte that starts no character reads as U+FFFD, which CP932 lacks.
  return !inLiteral && HoldsInCodePage(TextOf(inside));
}

bool IsWellFormedScriptLine(std::string_view line) {
  for (char32_t c : CodePoints(line)) {
    if (IsControl(c)) return false;
  }
  return HoldsInCodePage(line) && HasWellFormedLiterals(line);
}

}  // namespace tolvane::fuzz
