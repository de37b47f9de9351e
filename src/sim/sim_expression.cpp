/*
 * Evaluates an expression by recursive descent, one method per precedence level, from a single
 * comparison down through + and -, Mod, \, * and /, a sign, ^, and a primary. Each level reads its
 * operands by calling the next tighter level and folds them left to right; the read position in
 * the text is the only state they share. Booleans count as -1 and 0 in arithmetic, and undefined
 * names as 0. Malformed text and a zero divisor throw ScriptError, and Print renders the result.
 */
#include "sim/sim_expression.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "base/text.h"
#include "platform/script_engine.h"

namespace tolvane::sim {
namespace {

// A value of the evaluation: a number, a Boolean, or Empty (an undefined name).
struct Value {
  enum class Kind { Number, Boolean, Empty } kind = Kind::Empty;
  double number = 0;
  bool boolean = false;
};

double AsNumber(const Value& value) {
  switch (value.kind) {
    case Value::Kind::Number: return value.number;
    // True counts as -1 and False as 0, so "True + 1" gives 0.
    case Value::Kind::Boolean: return value.boolean ? -1 : 0;
    case Value::Kind::Empty: return 0;
  }
  return 0;
}

Value Number(double number) { return {Value::Kind::Number, number, false}; }
Value Boolean(bool boolean) { return {Value::Kind::Boolean, 0, boolean}; }

class Parser {
 public:
  explicit Parser(std::string text) : text_(std::move(text)) {}

  Value Parse() {
    Value value = Comparison();
    SkipBlanks();
    // The whole text must be used: anything left over, such as the third operand of "1 < 2 < 3",
    // is a syntax error.
    if (at_ < text_.size()) Fail();
    return value;
  }

 private:
  [[noreturn]] void Fail() { throw ScriptError("構文エラーです。"); }

  // Only spaces are blanks; a tab stops the scan and ends in a syntax error.
  void SkipBlanks() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }
  bool Take(const std::string& symbol) {
    SkipBlanks();
    if (text_.compare(at_, symbol.size(), symbol) != 0) return false;
    at_ += symbol.size();
    return true;
  }
  bool TakeWord(const std::string& word) {
    SkipBlanks();
    if (UCase(text_.substr(at_, word.size())) != word) return false;
    size_t end = at_ + word.size();
    // A letter or digit right after the word means a longer name, so "Mode" is not read as Mod.
    if (end < text_.size() && std::isalnum(static_cast<unsigned char>(text_[end]))) return false;
    at_ = end;
    return true;
  }

  Value Comparison() {
    Value left = Sum();
    // Two-character operators are tried first, so "<>" and "<=" are not read as "<". At most one
    // comparison is made; its result is returned at once.
    for (const char* op : {"<>", "<=", ">=", "=", "<", ">"}) {
      if (!Take(op)) continue;
      double a = AsNumber(left);
      double b = AsNumber(Sum());
      std::string o = op;
      return Boolean(o == "<>" ? a != b : o == "<=" ? a <= b : o == ">=" ? a >= b
                     : o == "=" ? a == b : o == "<" ? a < b : a > b);
    }
    return left;
  }

  Value Sum() {
    Value value = Modulo();
    for (;;) {
      if (Take("+")) {
        value = Number(AsNumber(value) + AsNumber(Modulo()));
      } else if (Take("-")) {
        value = Number(AsNumber(value) - AsNumber(Modulo()));
      } else {
        return value;
      }
    }
  }

  Value Modulo() {
    Value value = IntegerDivision();
    while (TakeWord("MOD")) {
      double divisor = std::round(AsNumber(IntegerDivision()));
      if (divisor == 0) throw ScriptError("0 で除算しました。");
      // Both operands are rounded first, and the sign follows the left one: 7.6 Mod 3 is 8 mod 3,
      // which is 2, and -7 Mod 3 is -1.
      value = Number(std::fmod(std::round(AsNumber(value)), divisor));
    }
    return value;
  }

  Value IntegerDivision() {
    Value value = Product();
    while (Take("\\")) {
      double divisor = std::round(AsNumber(Product()));
      if (divisor == 0) throw ScriptError("0 で除算しました。");
      value = Number(std::trunc(std::round(AsNumber(value)) / divisor));
    }
    return value;
  }

  Value Product() {
    Value value = Unary();
    for (;;) {
      if (Take("*")) {
        value = Number(AsNumber(value) * AsNumber(Unary()));
      } else if (Take("/")) {
        double divisor = AsNumber(Unary());
        if (divisor == 0) throw ScriptError("0 で除算しました。");
        value = Number(AsNumber(value) / divisor);
      } else {
        return value;
      }
    }
  }

  // A sign binds looser than "^", as in the language: -2^2 is -4.
  Value Unary() {
    if (Take("-")) return Number(-AsNumber(Unary()));
    if (Take("+")) return Number(AsNumber(Unary()));
    return Power();
  }

  Value Power() {
    Value value = Primary();
    while (Take("^")) value = Number(std::pow(AsNumber(value), AsNumber(Primary())));
    return value;
  }

  Value Primary() {
    SkipBlanks();
    if (Take("(")) {
      Value value = Comparison();
      if (!Take(")")) Fail();
      return value;
    }
    if (at_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[at_])) ||
                               text_[at_] == '.')) {
      // A lone "." is no number: a syntax error as the engine reports it, not an exception.
      const char* start = text_.c_str() + at_;
      char* end = nullptr;
      double number = std::strtod(start, &end);
      if (end == start) Fail();
      at_ += static_cast<size_t>(end - start);
      return Number(number);
    }
    if (at_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[at_]))) {
      size_t start = at_;
      while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) ||
                                    text_[at_] == '_')) {
        ++at_;
      }
      std::string name = UCase(text_.substr(start, at_ - start));
      if (name == "TRUE") return Boolean(true);
      if (name == "FALSE") return Boolean(false);
      if (Take("(")) Fail();  // no functions here
      // Any other name, in any case, gives Empty.
      return {};
    }
    Fail();
  }

  std::string text_;
  size_t at_ = 0;
};

std::string Print(const Value& value) {
  switch (value.kind) {
    case Value::Kind::Boolean: return value.boolean ? "True" : "False";
    case Value::Kind::Empty: return {};
    case Value::Kind::Number: break;
  }
  char text[32];
  // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints 0.3, and 10 / 4 prints 2.5.
  std::snprintf(text, sizeof text, "%.15g", value.number);
  return text;
}

}  // namespace

std::string EvaluateExpression(const std::string& expression) {
  return Print(Parser(expression).Parse());
}

}  // namespace tolvane::sim
