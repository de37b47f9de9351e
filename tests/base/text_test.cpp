/*
 * Checks the string helpers that work on UTF-8 by character rather than by byte: length, cutting,
 * 1-based searching, case change, trimming, replacing, splitting and joining, cutting at a NUL and
 * code-point decoding.
 */
#include "base/text.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(TextTest, CountsAndCutsByCharacterNotByte) {
  // Nine characters: the half-width voiced mark counts as one of its own, positions start at 1,
  // and a count past the end is cut short.
  const std::string prompt = "ｺﾏﾝﾄﾞ: 線分";
  EXPECT_EQ(Len(prompt), 9);
  EXPECT_EQ(Len(""), 0);
  EXPECT_EQ(Mid(prompt, 8), "線分");
  EXPECT_EQ(Mid(prompt, 1, 5), "ｺﾏﾝﾄﾞ");
  EXPECT_EQ(Mid(prompt, 9, 5), "分");
  EXPECT_EQ(Mid(prompt, 20), "");
  EXPECT_EQ(Left(prompt, 6), "ｺﾏﾝﾄﾞ:");
  EXPECT_EQ(Left(prompt, 0), "");
  EXPECT_EQ(Right(prompt, 2), "線分");
  EXPECT_EQ(Right(prompt, 50), prompt);
}

TEST(TextTest, FindsByCharacterPosition) {
  struct Case {
    std::string text, find;
    long start;
    long expected;
  };
  // InStr returns a 1-based position or 0; an empty search text is found at the start position,
  // and a start past the end finds nothing.
  const Case cases[] = {
      {"線分を描く線分", "線分", 1, 1},
      {"線分を描く線分", "線分", 2, 6},
      {"線分を描く線分", "円", 1, 0},
      {"abc", "", 2, 2},
      {"abc", "c", 4, 0},
      {"", "a", 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InStr(c.text, c.find, c.start), c.expected) << c.text << " / " << c.find;
  }
  // InStrRev searches back from the given position, or from the end without one: from 6, the "["
  // at 7 is out of reach and the one at 1 is found.
  EXPECT_EQ(InStrRev("[A/B] [選択/C]", "["), 7);
  EXPECT_EQ(InStrRev("[A/B] [選択/C]", "[", 6), 1);
  EXPECT_EQ(InStrRev("a b c", " "), 4);
  EXPECT_EQ(InStrRev("abc", "x"), 0);
  EXPECT_EQ(InStrRev("abc", "c", 2), 0);
}

TEST(TextTest, UpperCasesAsciiAndFullWidthLettersOnly) {
  EXPECT_EQ(UCase("line ａｂｃ ｶﾅ 線"), "LINE ＡＢＣ ｶﾅ 線");
  EXPECT_EQ(LCase("LINE ＡＢＣ"), "line ａｂｃ");
}

TEST(TextTest, TrimsBlanksOnly) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  // Only blanks are trimmed; tabs stay on both sides.
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");
  EXPECT_EQ(LTrim("  x "), "x ");
  EXPECT_EQ(RTrim("  x "), "  x");
  EXPECT_EQ(Trim("   "), "");
}

TEST(TextTest, ReplacesWithoutRescanning) {
  EXPECT_EQ(Replace("a｜b｜c", "｜", "|"), "a|b|c");
  // Inserted text is not searched again, so each of the three a's becomes two; an empty search
  // text leaves the text unchanged.
  EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(Replace("x", "", "y"), "x");
}

TEST(TextTest, SplitsAndJoinsLikeTheFieldRows) {
  using Pieces = std::vector<std::string>;
  // A trailing separator gives an empty last piece, but an empty text gives no pieces at all.
  EXPECT_EQ(Split("0|0|", "|"), (Pieces{"0", "0", ""}));
  EXPECT_EQ(Split("L|LINE|線分", "|"), (Pieces{"L", "LINE", "線分"}));
  EXPECT_EQ(Split("", "|"), Pieces{});
  EXPECT_EQ(Split("abc", "|"), Pieces{"abc"});
  EXPECT_EQ(Join({"a", "", "c"}, "|"), "a||c");
}

TEST(TextTest, ReadsUpToTheFirstNul) {
  EXPECT_EQ(UpToNul(std::string("C:\\PROGRA~1\0garbage", 19)), "C:\\PROGRA~1");
  EXPECT_EQ(CharOf(0xFF5C), "｜");
  EXPECT_EQ(CharOf(0x60), "`");
}

TEST(TextTest, DecodesCodePointsAndMarksWhatIsNoCharacter) {
  EXPECT_EQ(CodePoints("aｺ線😀"), (std::u32string{U'a', U'ｺ', U'線', U'😀'}));
  // Each byte that cannot take part in a valid character becomes its own U+FFFD and decoding goes
  // on at the next byte, so the x after the bad pair survives.
  const std::pair<std::string, std::u32string> malformed[] = {
      {"\xE7\xB7", U"\uFFFD\uFFFD"},          // cut short
      {"\xC0\xAF", U"\uFFFD\uFFFD"},          // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"\xF5\x80x", U"\uFFFD\uFFFDx"},
  };
  for (const auto& [bytes, points] : malformed) EXPECT_EQ(CodePoints(bytes), points);
}

}  // namespace
}  // namespace tolvane
