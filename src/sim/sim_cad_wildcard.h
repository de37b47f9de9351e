// Name patterns as the CAD reads them where it asks for names (layers to list, to turn on …):
// "*" any run of characters, "?" one character, "#" a digit, "@" a letter, "." a character that
// is neither, "[...]" one of the characters ("a-z" a range, "[~...]" none of them), "~" at the
// start anything but the pattern, "," between patterns any of them, and "`" before a character
// that character itself ("`*", "`,"). Letter case does not count.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvane::sim {

class CadWildcard {
 public:
  // A list of patterns parted by ",": each trimmed of its blanks; empty ones are left out.
  explicit CadWildcard(std::string_view patterns);

  // Whether the name matches any of the patterns: one pass over the name for the common ones
  // ("*", "A*", "*-P"), never more steps than the name's length times the pattern's.
  bool Matches(std::string_view name) const;

 private:
  struct Token {
    enum class Kind { AnyRun, AnyOne, Digit, Letter, Other, Literal, OneOf, NoneOf };
    Kind kind;
    char32_t literal = 0;  // upper case
    std::vector<std::pair<char32_t, char32_t>> ranges;  // a single character as (c, c)
  };
  struct Pattern {
    bool negated = false;
    std::vector<Token> tokens;
  };

  static Pattern Compile(std::u32string_view pattern);
  static bool TokenMatches(const Token& token, char32_t character);
  static bool TokensMatch(const std::vector<Token>& tokens, std::u32string_view name);

  std::vector<Pattern> patterns_;
};

// The patterns of a list as written ("`" escapes kept), each trimmed; empty ones left out.
std::vector<std::string> SplitPatterns(std::string_view patterns);

}  // namespace tolvane::sim
