// Conversion between UTF-8 and CP932 through the system's tables.
#include <gtest/gtest.h>

#include "base/codepage.h"

namespace tolvane {
namespace {

TEST(Codepage, RoundTripsTheTextOfTheSettingsFiles) {
  using namespace std::string_literals;
  struct Case {
    std::string utf8;
    std::string cp932;
  };
  const Case cases[] = {
      {"LINE ^C", "LINE ^C"},
      {"ｺﾏﾝﾄﾞ:", "\xBA\xCF\xDD\xC4\xDE:"},
      {"線分", "\x90\xFC\x95\xAA"},
      {"｜", "\x81\x62"},
      {"～", "\x81\x60"},
      // A trail byte that is a backslash.
      {"表示", "\x95\x5C\x8E\xA6"},
      // A command handed over with a NUL in it.
      {"LINE\0"s, "LINE\0"s},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << c.utf8;
    EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
  }
}

TEST(Codepage, WhatCp932CannotHoldBecomesOneQuestionMarkPerCharacter) {
  EXPECT_EQ(Utf8ToCp932("線😀分"), "\x90\xFC?\x95\xAA");
  EXPECT_EQ(Utf8ToCp932("é"), "?");
}

TEST(Codepage, BytesThatAreNotCp932BecomeQuestionMarks) {
  // A lead byte at the very end, and a lead byte followed by a byte that cannot trail it.
  EXPECT_EQ(Cp932ToUtf8("ab\x90"), "ab?");
  EXPECT_EQ(Cp932ToUtf8("\x90\x20x"), "?x");
}

}  // namespace
}  // namespace tolvane
