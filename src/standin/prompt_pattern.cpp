#include "standin/prompt_pattern.h"

#include "base/text.h"

namespace tolvane::standin {
namespace {

// Greedy with a return to the last "*": linear in practice, never exponential.
bool Matches(const std::u32string& text, const std::u32string& pattern) {
  size_t t = 0;
  size_t p = 0;
  size_t star = std::u32string::npos;
  size_t starText = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == U'*') {
      star = p++;
      starText = t;
    } else if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == text[t])) {
      ++p;
      ++t;
    } else if (star != std::u32string::npos) {
      p = star + 1;
      t = ++starText;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == U'*') ++p;
  return p == pattern.size();
}

}  // namespace

std::string PromptOfLine(std::string_view line) {
  long blank = InStrRev(line, " ");
  std::string prompt = blank > 0 ? Left(line, blank - 1) : std::string(line);
  size_t start = prompt.find_first_not_of('>');
  return start == std::string::npos ? std::string() : prompt.substr(start);
}

// Matched by code points, so that "?" stands for one character even beyond the 16-bit range.
std::int32_t MatchingPattern(std::string_view prompt, std::string_view patterns) {
  std::u32string text = CodePoints(prompt);
  std::vector<std::string> alternatives = Split(patterns, "|");
  for (size_t index = 0; index < alternatives.size(); ++index) {
    if (Matches(text, CodePoints(alternatives[index]))) return static_cast<std::int32_t>(index);
  }
  return -1;
}

}  // namespace tolvane::standin
