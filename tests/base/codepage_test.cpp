/*
 * Checks conversion between UTF-8 and code page 932: prompt-like texts survive a round trip, a few
 * characters get the expected bytes, and anything one side cannot hold becomes a question mark.
 */
#include "base/codepage.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(CodepageTest, RoundTripsTheSystemsTexts) {
  for (const char* text : {"ｺﾏﾝﾄﾞ:", "線分", "｜", "～", "C:\\Tolvane\\", "[^C] キャンセル"}) {
    EXPECT_EQ(Cp932ToUtf8(Utf8ToCp932(text)), text) << text;
  }
}

TEST(CodepageTest, UsesTheWindowsMapping) {
  EXPECT_EQ(Utf8ToCp932("｜"), "\x81\x62");
  EXPECT_EQ(Utf8ToCp932("\\"), "\\");
  EXPECT_EQ(Utf8ToCp932("ｺ"), "\xBA");
  EXPECT_EQ(Utf8ToCp932("線"), "\x90\xFC");
}

TEST(CodepageTest, MarksWhatCannotBeConverted) {
  EXPECT_EQ(Utf8ToCp932("a😀b"), "a?b");
  EXPECT_EQ(Cp932ToUtf8("a\x81"), "a?");
}

}  // namespace
}  // namespace tolvane
