/*
 * Converts text to numbers in three ways. Val first removes every blank, tab and line feed. It
 * then reads either an &H or &O radix number through RadixValue, or the longest decimal prefix,
 * which it hands to strtod. ParseWholeNumber accepts only the whole trimmed text and checks it
 * against a range, and Digits formats with zero padding.
 */
#include "base/number.h"

#include <cmath>
#include <cstdlib>

#include "base/text.h"

namespace tolvane {
namespace {

bool IsSkippedBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

double RadixValue(std::string_view digits, int radix) {
  double value = 0;
  for (char c : digits) {
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else break;
    // A digit that is not below the radix stops the reading, so "&O19" reads as 1 because '9' ends
    // the octal digits.
    if (digit >= radix) break;
    value = value * radix + digit;
  }
  return value;
}

}  // namespace

double Val(std::string_view text) {
  std::string compact;
  for (char c : text) {
    if (!IsSkippedBlank(c)) compact += c;
  }
  if (compact.size() >= 2 && compact[0] == '&') {
    char kind = compact[1];
    if (kind == 'H' || kind == 'h') return RadixValue(std::string_view(compact).substr(2), 16);
    if (kind == 'O' || kind == 'o') return RadixValue(std::string_view(compact).substr(2), 8);
    // An '&' followed by anything other than H or O gives 0.
    return 0;
  }
  // The longest prefix of the form [sign] digits [. digits] [E|D [sign] digits].
  size_t end = 0;
  auto digitsFrom = [&](size_t at) {
    while (at < compact.size() && compact[at] >= '0' && compact[at] <= '9') ++at;
    return at;
  };
  if (end < compact.size() && (compact[end] == '+' || compact[end] == '-')) ++end;
  size_t mantissaStart = end;
  end = digitsFrom(end);
  if (end < compact.size() && compact[end] == '.') end = digitsFrom(end + 1);
  // A bare sign, or a lone point such as "-.", is no number and gives 0; ".5" passes because
  // digits follow the point.
  if (end == mantissaStart || (end == mantissaStart + 1 && compact[mantissaStart] == '.')) return 0;
  std::string number = compact.substr(0, end);
  if (end < compact.size() && (compact[end] == 'E' || compact[end] == 'e' || compact[end] == 'D' ||
                               compact[end] == 'd')) {
    size_t exponent = end + 1;
    if (exponent < compact.size() && (compact[exponent] == '+' || compact[exponent] == '-')) {
      ++exponent;
    }
    size_t exponentEnd = digitsFrom(exponent);
    // An E or D with no digits after it is dropped, so "1.5E" and "1.5E+" read as 1.5; a D
    // exponent is rewritten as 'e', the form strtod reads.
    if (exponentEnd > exponent) {
      number += 'e';
      number += compact.substr(end + 1, exponentEnd - end - 1);
    }
  }
  return std::strtod(number.c_str(), nullptr);
}

std::optional<std::int64_t> ParseWholeNumber(std::string_view text, std::int64_t minimum,
                                             std::int64_t maximum) {
  std::string trimmed = Trim(text);
  size_t at = 0;
  if (at < trimmed.size() && (trimmed[at] == '+' || trimmed[at] == '-')) ++at;
  size_t digits = 0;
  bool point = false;
  for (; at < trimmed.size(); ++at) {
    char c = trimmed[at];
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  // A text made only of a sign or a point has no digits.
  if (digits == 0) return std::nullopt;
  // strtod reads the checked text and nearbyint rounds in the current rounding mode, so "2.5"
  // becomes 2 under the default round-to-nearest-even.
  double value = std::nearbyint(std::strtod(trimmed.c_str(), nullptr));
  if (value < static_cast<double>(minimum) || value > static_cast<double>(maximum)) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(value);
}

std::string Digits(std::int64_t value, int width) {
  // The magnitude is padded and the sign is put in front of the padding, so Digits(-5, 3) gives
  // "-005".
  std::string text = std::to_string(value < 0 ? -value : value);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), '0');
  return value < 0 ? "-" + text : text;
}

}  // namespace tolvane
