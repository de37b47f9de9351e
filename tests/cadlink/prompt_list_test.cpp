#include "cadlink/prompt_list.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(PromptListTest, EveryPromptStandsAsWrittenAndAsEachReleasePrintsIt) {
  const std::pair<std::string, std::string> cases[] = {
      {"ｺﾏﾝﾄﾞ:|次の点:", "ｺﾏﾝﾄﾞ:|ｺﾏﾝﾄﾞ:|コマンド:|* コマンド:|次の点:|次の点:|次の点:|* 次の点:"},
      {"オプション*", "オプション*|ｵﾌﾟｼｮﾝ*|オプション*|* オプション*"},
      {"ｺﾏﾝﾄﾞ：", "ｺﾏﾝﾄﾞ：|ｺﾏﾝﾄﾞ:|コマンド:|* コマンド:"},
      // A full-width bar belongs to its prompt and never parts the list.
      {"A｜B", "A｜B|A｜B|A｜B|* A｜B"},
      {"|", "|||* ||||* "},  // two empty prompts
      {"", ""},
  };
  for (const auto& [written, widened] : cases) {
    EXPECT_EQ(PromptListOfEitherRelease(written), widened) << written;
  }
}

TEST(PromptListTest, AnIndexOfTheWidenedListNamesTheWrittenPrompt) {
  EXPECT_EQ(WrittenPromptIndex(-1), -1);
  EXPECT_EQ(WrittenPromptIndex(0), 0);
  EXPECT_EQ(WrittenPromptIndex(3), 0);
  EXPECT_EQ(WrittenPromptIndex(4), 1);
  EXPECT_EQ(WrittenPromptIndex(7), 1);
}

}  // namespace
}  // namespace tolvane
