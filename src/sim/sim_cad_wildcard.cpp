#include "sim/sim_cad_wildcard.h"

#include <algorithm>
#include <optional>

#include "base/text.h"

namespace tolvane::sim {
namespace {

constexpr size_t kNone = std::u32string_view::npos;

bool IsDigit(char32_t character) {
  return (character >= U'0' && character <= U'9') || (character >= 0xFF10 && character <= 0xFF19);
}

// Blanks, punctuation and symbols beyond ASCII, as the system's character classes put them in
// short: Latin-1 signs, general punctuation and the symbol blocks, CJK and full-width
// punctuation, the half-width brackets and the katakana middle dot.
bool IsWidePunctuation(char32_t character) {
  constexpr std::pair<char32_t, char32_t> kRanges[] = {
      {0x0080, 0x00BF}, {0x00D7, 0x00D7}, {0x00F7, 0x00F7}, {0x2000, 0x2BFF},
      {0x3000, 0x3004}, {0x3008, 0x3020}, {0x3030, 0x3030}, {0x30FB, 0x30FB},
      {0xFF01, 0xFF0F}, {0xFF1A, 0xFF20}, {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65},
      {0xFFE0, 0xFFEE}};
  return std::any_of(std::begin(kRanges), std::end(kRanges), [&](const auto& range) {
    return character >= range.first && character <= range.second;
  });
}

bool IsLetter(char32_t character) {
  if (character < 0x80) {
    char32_t lower = character | 0x20;
    return lower >= U'a' && lower <= U'z';
  }
  return !IsDigit(character) && !IsWidePunctuation(character);
}

// Latin letters, ASCII and full-width, in the other case; everything else as it is.
char32_t UpperOf(char32_t character) {
  if ((character >= U'a' && character <= U'z') || (character >= 0xFF41 && character <= 0xFF5A)) {
    return character - 0x20;
  }
  return character;
}

char32_t LowerOf(char32_t character) {
  if ((character >= U'A' && character <= U'Z') || (character >= 0xFF21 && character <= 0xFF3A)) {
    return character + 0x20;
  }
  return character;
}

std::vector<std::u32string> SplitPatternPoints(std::u32string_view list) {
  std::vector<std::u32string> patterns;
  std::u32string piece;
  size_t kept = 0;  // the piece's length up to its last character that is not a plain blank
  auto finish = [&] {
    piece.resize(kept);
    size_t first = piece.find_first_not_of(U' ');
    if (first != kNone) patterns.push_back(piece.substr(first));
    piece.clear();
    kept = 0;
  };
  for (size_t at = 0; at < list.size(); ++at) {
    char32_t character = list[at];
    if (character == U',') {
      finish();
      continue;
    }
    piece += character;
    if (character == U'`' && at + 1 < list.size()) piece += list[++at];
    if (character != U' ') kept = piece.size();
  }
  finish();
  return patterns;
}

}  // namespace

CadWildcard::CadWildcard(std::string_view patterns) {
  for (const std::u32string& pattern : SplitPatternPoints(CodePoints(patterns))) {
    patterns_.push_back(Compile(pattern));
  }
}

bool CadWildcard::Matches(std::string_view name) const {
  std::u32string characters = CodePoints(name);
  return std::any_of(patterns_.begin(), patterns_.end(), [&](const Pattern& pattern) {
    return TokensMatch(pattern.tokens, characters) != pattern.negated;
  });
}

CadWildcard::Pattern CadWildcard::Compile(std::u32string_view pattern) {
  using Kind = Token::Kind;
  Pattern compiled;
  size_t at = 0;
  if (!pattern.empty() && pattern.front() == U'~') {
    compiled.negated = true;
    at = 1;
  }
  auto literal = [&](char32_t character) {
    compiled.tokens.push_back({Kind::Literal, UpperOf(character), {}});
  };
  // The set after "[" at `at`, which moves past its "]"; nothing when no "]" closes it.
  auto readSet = [&]() -> std::optional<Token> {
    Token set{Kind::OneOf, 0, {}};
    size_t next = at;
    if (next < pattern.size() && pattern[next] == U'~') {
      set.kind = Kind::NoneOf;
      ++next;
    }
    // A "]" first in the set is one of its characters.
    for (bool first = true; next < pattern.size(); first = false) {
      char32_t from = pattern[next++];
      if (from == U']' && !first) {
        at = next;
        return set;
      }
      if (from == U'`' && next < pattern.size()) from = pattern[next++];
      char32_t to = from;
      // "a-z"; a "-" before the closing "]" is itself.
      if (next + 1 < pattern.size() && pattern[next] == U'-' && pattern[next + 1] != U']') {
        to = pattern[next + 1];
        next += 2;
        if (to == U'`' && next < pattern.size()) to = pattern[next++];
      }
      set.ranges.emplace_back(from, to);
    }
    return std::nullopt;
  };
  while (at < pattern.size()) {
    char32_t character = pattern[at++];
    switch (character) {
      case U'*':
        // A run of "*" is one.
        if (compiled.tokens.empty() || compiled.tokens.back().kind != Kind::AnyRun) {
          compiled.tokens.push_back({Kind::AnyRun, 0, {}});
        }
        break;
      case U'?': compiled.tokens.push_back({Kind::AnyOne, 0, {}}); break;
      case U'#': compiled.tokens.push_back({Kind::Digit, 0, {}}); break;
      case U'@': compiled.tokens.push_back({Kind::Letter, 0, {}}); break;
      case U'.': compiled.tokens.push_back({Kind::Other, 0, {}}); break;
      case U'`': literal(at < pattern.size() ? pattern[at++] : character); break;
      case U'[':
        if (std::optional<Token> set = readSet()) {
          compiled.tokens.push_back(std::move(*set));
        } else {
          literal(character);  // an unclosed "[" is itself
        }
        break;
      default: literal(character); break;
    }
  }
  return compiled;
}

bool CadWildcard::TokenMatches(const Token& token, char32_t character) {
  using Kind = Token::Kind;
  switch (token.kind) {
    case Kind::AnyRun:
    case Kind::AnyOne: return true;
    case Kind::Digit: return IsDigit(character);
    case Kind::Letter: return IsLetter(character);
    case Kind::Other: return !IsDigit(character) && !IsLetter(character);
    case Kind::Literal: return UpperOf(character) == token.literal;
    case Kind::OneOf:
    case Kind::NoneOf: break;
  }
  auto inSet = [&](char32_t each) {
    return std::any_of(token.ranges.begin(), token.ranges.end(), [&](const auto& range) {
      return each >= range.first && each <= range.second;
    });
  };
  bool member = inSet(character) || inSet(UpperOf(character)) || inSet(LowerOf(character));
  return member == (token.kind == Kind::OneOf);
}

// Every token but "*" takes one character, so a mismatch only ever goes back to the last "*",
// which then takes one character more: no search through every way of splitting the name.
bool CadWildcard::TokensMatch(const std::vector<Token>& tokens, std::u32string_view name) {
  size_t token = 0;
  size_t at = 0;
  size_t lastRun = kNone;
  size_t runEnd = 0;
  while (at < name.size()) {
    if (token < tokens.size() && tokens[token].kind == Token::Kind::AnyRun) {
      lastRun = token++;
      runEnd = at;
    } else if (token < tokens.size() && TokenMatches(tokens[token], name[at])) {
      ++token;
      ++at;
    } else if (lastRun != kNone) {
      token = lastRun + 1;
      at = ++runEnd;
    } else {
      return false;
    }
  }
  while (token < tokens.size() && tokens[token].kind == Token::Kind::AnyRun) ++token;
  return token == tokens.size();
}

std::vector<std::string> SplitPatterns(std::string_view patterns) {
  std::vector<std::string> pieces;
  for (const std::u32string& pattern : SplitPatternPoints(CodePoints(patterns))) {
    pieces.push_back(TextOf(pattern));
  }
  return pieces;
}

}  // namespace tolvane::sim
