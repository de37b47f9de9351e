/*
 * Checks the width folding used to compare prompts: FoldWidth turns half-width katakana and
 * full-width ASCII into one form, HalfWidthKatakana goes the other way, and FoldsTo compares one
 * character with an ASCII one after folding.
 */
#include "base/text_width.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace tolvane {
namespace {

TEST(TextWidthTest, FoldsEitherWidthToOneForm) {
  // Half-width letters turn full-width and a following voiced or semi-voiced mark merges into one
  // letter where one exists; full-width ASCII and the ideographic space become ASCII.
  const std::pair<std::string, std::string> cases[] = {
      {"ｺﾏﾝﾄﾞ:", "コマンド:"},
      {"ｵﾌﾟｼｮﾝを入力 [?/作成(M)]:", "オプションを入力 [?/作成(M)]:"},
      {"ｳﾞｧﾙﾌﾟﾋﾞ", "ヴァルプビ"},
      {"ｱﾞ", "ア゛"},  // a mark after a letter that takes none stays a mark
      {"ﾟﾊ", "゜ハ"},
      {"ｰ｡｢｣､･", "ー。「」、・"},
      {"［２　点（２Ｐ）／３点］＜０．０＞：", "[2 点(2P)/3点]<0.0>:"},
      {"ＤＩＭ？｜", "DIM?|"},
      {"コマンド:", "コマンド:"},
      {"画層 \"0\"", "画層 \"0\""},
      {"", ""},
  };
  for (const auto& [text, folded] : cases) EXPECT_EQ(FoldWidth(text), folded) << text;
  EXPECT_EQ(FoldWidth("ｺﾏﾝﾄﾞ："), FoldWidth("コマンド:"));
}

TEST(TextWidthTest, HalfWidthKatakanaIsWhatTheOlderReleasesPrint) {
  const std::pair<std::string, std::string> cases[] = {
      {"コマンド:", "ｺﾏﾝﾄﾞ:"},
      {"オプションを入力 [オン(ON)/フリーズ(F)]", "ｵﾌﾟｼｮﾝを入力 [ｵﾝ(ON)/ﾌﾘｰｽﾞ(F)]"},
      {"ヴパビ", "ｳﾞﾊﾟﾋﾞ"},
      {"ヵヶヰ「」。、", "ヵヶヰ「」。、"},  // no half-width form, or not katakana
      {"[2 点(2P)]:", "[2 点(2P)]:"},
  };
  for (const auto& [text, half] : cases) EXPECT_EQ(HalfWidthKatakana(text), half) << text;
}

TEST(TextWidthTest, EveryKatakanaComesBackFromItsHalfWidthForm) {
  // Runs over every code point from small A to the long-vowel mark, so letters with no half-width
  // form must also come back unchanged.
  for (char32_t letter = 0x30A1; letter <= 0x30FC; ++letter) {
    std::string full = CharOf(letter);
    EXPECT_EQ(FoldWidth(HalfWidthKatakana(full)), full) << static_cast<int>(letter);
  }
}

TEST(TextWidthTest, BracketsOfEitherWidthFoldToTheirAsciiForm) {
  // Only the same character in either width folds to the ASCII one; a lookalike bracket does not.
  EXPECT_TRUE(FoldsTo(U'[', '['));
  EXPECT_TRUE(FoldsTo(U'［', '['));
  EXPECT_TRUE(FoldsTo(U'　', ' '));
  EXPECT_FALSE(FoldsTo(U'「', '['));
  EXPECT_FALSE(FoldsTo(U'(', ')'));
}

}  // namespace
}  // namespace tolvane
