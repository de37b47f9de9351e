/*
 * Checks number parsing and formatting: Val's lenient reading of a leading number,
 * ParseWholeNumber's strict whole-text parse with rounding and a range, and Digits' zero padding.
 */
#include "base/number.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(NumberTest, ValReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double expected;
  };
  // Val drops blanks inside the number ("1 2 3" gives 123), reads &H and &O as hex and octal,
  // takes D as an exponent mark like E ("2D1" gives 20), and stops at the first character that
  // cannot continue it.
  const Case cases[] = {
      {"12abc", 12},     {"  -3.5", -3.5}, {"1 2 3", 123},  {"abc", 0},     {"", 0},
      {"1.5E2x", 150},   {"&HFF", 255},    {"&O17", 15},    {".5", 0.5},    {"+7", 7},
      {"3|LINE", 3},     {"1e", 1},        {"-", 0},        {"2D1", 20},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << c.text;
}

TEST(NumberTest, WholeNumbersAreStrictAndInRange) {
  EXPECT_EQ(ParseWholeNumber(" 42 ", -32768, 32767), 42);
  EXPECT_EQ(ParseWholeNumber("-32768", -32768, 32767), -32768);
  EXPECT_EQ(ParseWholeNumber("2.5", -10, 10), 2);  // half to even
  EXPECT_EQ(ParseWholeNumber("3.5", -10, 10), 4);
  EXPECT_FALSE(ParseWholeNumber("32768", -32768, 32767));
  EXPECT_FALSE(ParseWholeNumber("abc", -10, 10));
  // Unlike Val, any text left after the number makes the parse fail.
  EXPECT_FALSE(ParseWholeNumber("12abc", -100, 100));
  EXPECT_FALSE(ParseWholeNumber("", -10, 10));
  EXPECT_FALSE(ParseWholeNumber("-", -10, 10));
}

TEST(NumberTest, DigitsArePadded) {
  EXPECT_EQ(Digits(9, 2), "09");
  EXPECT_EQ(Digits(99, 2), "99");
  // The width is a minimum: a longer number keeps all its digits.
  EXPECT_EQ(Digits(123, 2), "123");
  EXPECT_EQ(Digits(-5), "-5");
}

}  // namespace
}  // namespace tolvane
