/*
 * Checks how prompt text is classified and how the current prompt is read from the simulated CAD.
 * Classification runs on fixed cases and on every current release's prompt in each width form.
 * Reading splits the line into prompt and typed text and reuses a cache while the line is
 * unchanged. It reports -1 as the typed length when the CAD cannot be read or is gone.
 */
#include "cadlink/prompt_state.h"

#include <gtest/gtest.h>

#include "common/cad_scenario.h"
#include "common/current_prompts.h"

namespace tolvane {
namespace {

// A colon-ended prompt waits for a command but one with a trailing blank is not handled. Where
// several words occur, the one tested first decides: "指定 と 選択" gives point specifying and "寸法 DIM
// で選択" gives object selecting.
TEST(PromptClassificationTest, TestsTheWordsInTheirOrder) {
  struct Case {
    const char* prompt;
    PromptKind kind;
  };
  const Case cases[] = {
      {"ｺﾏﾝﾄﾞ:", PromptKind::CommandWaiting},
      {"ｺﾏﾝﾄﾞ: ", PromptKind::NotHandled},
      {"オブジェクトを選択:", PromptKind::ObjectSelecting},
      {"次の点を指定 または [元に戻す(U)]:", PromptKind::PointSpecifying},
      {"指定 と 選択", PromptKind::PointSpecifying},
      {"新しい画層名を入力 <0>:", PromptKind::NotHandled},
      {"回転角度を入力 または [コピー(C)/参照(R)] <0>:", PromptKind::PointSpecifying},
      {"ｵﾌﾟｼｮﾝを入力 [?/作成(M)]:", PromptKind::OptionInput},
      {"DIM:", PromptKind::Dimensioning},
      {"寸法 DIM で選択", PromptKind::ObjectSelecting},
      {"", PromptKind::NotHandled},
  };
  for (const Case& c : cases) EXPECT_EQ(ClassifyPrompt(c.prompt), c.kind) << c.prompt;
}

// The plain, half-width katakana and full-width punctuation forms of each prompt must all give the
// same kind.
TEST(PromptClassificationTest, CurrentReleasesPromptsReadAlikeInEitherWidth) {
  for (const testing::CurrentPrompt& current : testing::CurrentPrompts()) {
    for (const std::string& form : testing::WidthForms(current.prompt)) {
      EXPECT_EQ(ClassifyPrompt(form), current.kind) << form;
    }
  }
}

class PromptStateTest : public ::testing::Test {
 protected:
  PromptStateTest() {
    scenario_.StartProgram();
    scenario_.StartCad();
  }
  App& Program() { return scenario_.Program(); }

  testing::CadScenario scenario_;
};

// With nothing typed, the typed part is empty with length 0; after l, the text past the last blank
// is the typed part.
TEST_F(PromptStateTest, SplitsTheLineAtItsLastBlank) {
  PromptState idle = GetPromptState(Program());
  EXPECT_EQ(idle.prompt, "ｺﾏﾝﾄﾞ:");
  EXPECT_EQ(idle.typed, "");
  EXPECT_EQ(idle.typedLength, 0);
  scenario_.TypeKeys("l");
  PromptState typed = GetPromptState(Program());
  EXPECT_EQ(typed.prompt, "ｺﾏﾝﾄﾞ:");
  EXPECT_EQ(typed.typed, "l");
  EXPECT_EQ(typed.typedLength, 1);
  EXPECT_EQ(ClassifyPrompt(typed.prompt), PromptKind::CommandWaiting);
}

// Overwriting the cache shows that it is returned while the line is unchanged; typing x changes
// the line and forces a fresh read.
TEST_F(PromptStateTest, AnUnchangedLineComesFromTheCache) {
  GetPromptState(Program());
  Program().promptCache.state.typed = "from the cache";
  EXPECT_EQ(GetPromptState(Program()).typed, "from the cache");
  scenario_.TypeKeys("x");
  EXPECT_EQ(GetPromptState(Program()).typed, "x");
}

// A failed acGetPrompt also leaves -1 in the cache; after the CAD closes, the prompt is empty as
// well.
TEST_F(PromptStateTest, AGoneOrUnreadableCadGivesMinusOne) {
  scenario_.Sim().failures.Fail("acGetPrompt", sim::Failure::ReturnFalse, 1);
  EXPECT_EQ(GetPromptState(Program()).typedLength, -1);
  EXPECT_EQ(Program().promptCache.state.typedLength, -1);
  scenario_.CloseCad();
  PromptState gone = GetPromptState(Program());
  EXPECT_EQ(gone.typedLength, -1);
  EXPECT_EQ(gone.prompt, "");
}

}  // namespace
}  // namespace tolvane
