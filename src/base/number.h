// Numbers read out of text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvane {

// The numeric value of the text's leading number: blanks, tabs and line feeds are skipped wherever
// they stand, then an optional sign, digits with an optional decimal point and exponent, or a
// "&H" (hexadecimal) or "&O" (octal) number. Reading stops at the first character that does not
// fit; text without a leading number is 0.
double Val(std::string_view text);

// The whole text, blanks at both ends aside, as a whole number; fractions round half to even as a
// conversion to an integer does. Empty: nothing if the text is not a number or out of the range.
std::optional<std::int64_t> ParseWholeNumber(std::string_view text, std::int64_t minimum,
                                             std::int64_t maximum);

// Decimal text of a whole number, zero-padded to at least `width` digits ("FontSize" + "09").
std::string Digits(std::int64_t value, int width = 1);

}  // namespace tolvane
