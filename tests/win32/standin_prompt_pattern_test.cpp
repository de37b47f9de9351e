// How the stand-in component recognises an awaited prompt on the command line.
#include <gtest/gtest.h>

#include "standin/prompt_pattern.h"

namespace tolvane::standin {
namespace {

TEST(StandInPromptPattern, ThePromptIsTheLineBeforeItsLastBlankWithoutTransparentMarks) {
  EXPECT_EQ(PromptOfLine("ｺﾏﾝﾄﾞ: "), "ｺﾏﾝﾄﾞ:");
  EXPECT_EQ(PromptOfLine("次の点を指定 または [元に戻す(U)]: 10,20"), "次の点を指定 または [元に戻す(U)]:");
  EXPECT_EQ(PromptOfLine(">>半径を指定: "), "半径を指定:");
  EXPECT_EQ(PromptOfLine("ｺﾏﾝﾄﾞ:"), "ｺﾏﾝﾄﾞ:");
}

TEST(StandInPromptPattern, TheFirstMatchingAlternativeCounts) {
  struct Case {
    const char* prompt;
    const char* patterns;
    std::int32_t index;
  };
  const Case cases[] = {
      {"ｺﾏﾝﾄﾞ:", "ｺﾏﾝﾄﾞ:", 0},
      {"ｺﾏﾝﾄﾞ:", "始点*|ｺﾏﾝﾄﾞ*", 1},
      {"始点を指定:", "*指定*|始点*", 0},
      {"始点を指定:", "始点を?定:", 0},   // "?" is one character, Japanese or not
      {"始点を指定:", "始点を?:", -1},
      {"始点を指定:", "始点", -1},         // a pattern covers the whole prompt
      {"始点を指定を指定:", "*を指定:", 0},  // a star gives back what the rest needs
      {"𠮷野家:", "?野家:", 0},            // one character beyond 16 bits
      {"", "*", 0},
      {"ｺﾏﾝﾄﾞ:", "", -1},
      {"ｺﾏﾝﾄﾞ:", "x|", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchingPattern(c.prompt, c.patterns), c.index) << c.prompt << " / " << c.patterns;
  }
}

}  // namespace
}  // namespace tolvane::standin
