#include "macro/script_literal.h"

#include <functional>
#include <vector>

#include "base/codepage.h"
#include "base/text.h"

namespace tolvane {
namespace {

constexpr char32_t kLastBmp = 0xFFFF;
constexpr char32_t kSurrogateBase = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;

// What the script's file keeps of a text, once stored in CP932 and read back.
bool SurvivesCodePage(std::string_view text) { return Cp932ToUtf8(Utf8ToCp932(text)) == text; }

bool IsControl(char32_t c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

std::string Call(const char* function, char32_t code) {
  return std::string(function) + "(" + std::to_string(code) + ")";
}

// The expression a character is joined by; empty when it may stand in a literal as it is.
std::string JoinedForm(char32_t c) {
  if (c == '\r') return "vbCr";
  if (c == '\n') return "vbLf";
  if (IsControl(c)) return Call("Chr", c);
  if (SurvivesCodePage(CharOf(c))) return {};
  // VBScript strings are UTF-16: a character beyond the first plane is a surrogate pair.
  if (c <= kLastBmp) return Call("ChrW", c);
  char32_t offset = c - kSurrogateBase;
  return Call("ChrW", kHighSurrogate + (offset >> 10)) + " & " +
         Call("ChrW", kLowSurrogate + (offset & 0x3FF));
}

using RunHandler = std::function<void(const std::string&)>;

// Walks the text as runs that a literal holds (quotes doubled), each followed by the joined form
// of a character that it cannot hold; the last run may be empty.
void ForEachRun(std::string_view text, const RunHandler& literal, const RunHandler& joined) {
  bool plain = SurvivesCodePage(text);
  for (char c : text) plain = plain && !IsControl(static_cast<unsigned char>(c));
  if (plain) {
    literal(Replace(text, "\"", "\"\""));
    return;
  }
  std::string run;
  for (char32_t c : CodePoints(text)) {
    std::string form = JoinedForm(c);
    if (form.empty()) {
      run += c == '"' ? "\"\"" : CharOf(c);
      continue;
    }
    literal(run);
    run.clear();
    joined(form);
  }
  literal(run);
}

}  // namespace

std::string ScriptString(std::string_view text) {
  std::vector<std::string> parts;
  ForEachRun(
      text,
      [&](const std::string& run) {
        if (run.empty()) return;
        // Built by appending: GCC 12 warns falsely about "\"" + run.
        std::string quoted = "\"";
        quoted += run;
        quoted += '"';
        parts.push_back(std::move(quoted));
      },
      [&](const std::string& form) { parts.push_back(form); });
  return parts.empty() ? "\"\"" : Join(parts, " & ");
}

std::string InsideScriptLiteral(std::string_view text) {
  std::string inside;
  ForEachRun(
      text, [&](const std::string& run) { inside += run; },
      [&](const std::string& form) { inside += "\" & " + form + " & \""; });
  return inside;
}

}  // namespace tolvane
