// The component over the simulated CAD gives the results the program relies on.
#include <gtest/gtest.h>

#include "common/cad_scenario.h"
#include "sim/sim_component.h"

namespace tolvane::sim {
namespace {

// Returns a CadLayer with only its name set; every other field keeps the value a
// default-constructed CadLayer has.
CadLayer Named(const std::string& name) {
  CadLayer layer;
  layer.name = name;
  return layer;
}

// Fixture: the simulated CAD is started before the component is created, so every test begins with
// a running CAD at its idle prompt and a component of its own in body_.
class ComponentTest : public ::testing::Test {
 protected:
  ComponentTest() {
    scenario_.StartCad();
    body_ = scenario_.Sim().remoteBodies.Create("Halyard.Body");
  }

  SimCad& Cad() { return scenario_.Cad(); }

  testing::CadScenario scenario_;
  std::unique_ptr<RemoteBody> body_;
};

TEST_F(ComponentTest, ThePromptLineIsThePromptABlankAndTheTypedText) {
  std::string line;
  // With the second argument true, the line comes back as the idle prompt followed by one blank;
  // DefaultPrompt is that prompt without the blank, and DefaultPromptReal is the whole line.
  ASSERT_TRUE(body_->acGetPrompt(line, true));
  EXPECT_EQ(line, "ｺﾏﾝﾄﾞ: ");
  EXPECT_EQ(body_->DefaultPrompt(), "ｺﾏﾝﾄﾞ:");
  EXPECT_EQ(body_->DefaultPromptReal(), line);
  scenario_.TypeKeys("li");
  // Called without the flag after typing "li", the line still carries the typed text after the
  // prompt and its blank.
  ASSERT_TRUE(body_->acGetPrompt(line));
  EXPECT_EQ(line, "ｺﾏﾝﾄﾞ: li");
}

// Each case names a way to end an input: a trailing blank, an embedded NUL, or "^M" ends the
// command name; "^C" cancels back to the idle prompt; a leading apostrophe runs ZOOM inside LINE.
TEST_F(ComponentTest, PostedNotationEndsInputsAndCancels) {
  struct Case {
    std::string posted;
    const char* promptContains;
  };
  // The two-argument string constructor keeps the NUL after "_LINE" (6 bytes); built from the
  // literal alone, the string would stop before it.
  const Case cases[] = {
      {"LINE ", "1 点目を指定"},
      {std::string("_LINE\0", 6), "1 点目を指定"},
      {"LINE^M", "1 点目を指定"},
      {"LINE 0,0 ", "次の点を指定"},
      {"LINE 0,0 ^C", "ｺﾏﾝﾄﾞ:"},
      {"LINE 0,0 '_ZOOM W ", "コーナーを指定"},
  };
  for (const Case& c : cases) {
    // Cancelling twice before each case returns the CAD to its idle prompt, so no case depends on
    // what the previous one left.
    Cad().Post("^C^C");
    ASSERT_TRUE(body_->acPostCommand(c.posted)) << c.posted;
    EXPECT_NE(Cad().Prompt().find(c.promptContains), std::string::npos)
        << c.posted << " -> " << Cad().Prompt();
  }
}

// acSendCommand takes "|"-separated wildcard patterns and sets index to the 0-based position of
// the one the prompt matched. Turning off WALL, the current layer, asks for confirmation (pattern
// 0). After "Y", turning off DOOR goes straight back to the options prompt (pattern 1).
TEST_F(ComponentTest, SendCommandTellsWhichAwaitedPromptAppeared) {
  Cad().AddLayer(Named("WALL"));
  Cad().SetCurrentLayer("WALL");
  // Starting at 99 shows that the call itself wrote 0.
  std::int32_t index = 99;
  ASSERT_TRUE(body_->acPostCommand("'-LAYER "));
  ASSERT_TRUE(body_->acSendCommand("OFF WALL^M", "本当に*|ｵﾌﾟｼｮﾝ*", index));
  EXPECT_EQ(index, 0);
  ASSERT_TRUE(body_->acPostCommand("Y "));
  Cad().AddLayer(Named("DOOR"));
  ASSERT_TRUE(body_->acSendCommand("OFF DOOR^M", "本当に*|ｵﾌﾟｼｮﾝ*", index));
  EXPECT_EQ(index, 1);
  // The blank ends -LAYER, so both layers are off and the CAD is idle.
  ASSERT_TRUE(body_->acPostCommand(" "));
  EXPECT_FALSE(Cad().FindLayer("WALL")->on);
  EXPECT_FALSE(Cad().FindLayer("DOOR")->on);
  EXPECT_TRUE(Cad().Idle());
}

// With a 500 ms time-out, LINE's prompt never matches the pattern. The call returns false, writes
// -1, and the simulated clock has moved on by at least the time-out.
TEST_F(ComponentTest, SendCommandGivesUpAfterTheTimeOut) {
  body_->SetCommandTimeOut(500);
  std::uint64_t before = scenario_.Sim().clock.Now();
  std::int32_t index = 99;
  EXPECT_FALSE(body_->acSendCommand("LINE ", "本当に*", index));
  EXPECT_EQ(index, -1);
  EXPECT_GE(scenario_.Sim().clock.Now() - before, 500u);
}

// The four strings give colour, linetype, lineweight and plot. "1" arrives as the number 1 and "N"
// as plot false, and the new layer becomes current, as CLAYER confirms.
TEST_F(ComponentTest, SetCLayerCreatesAMissingLayerWithItsProperties) {
  LayerProperties properties{"1", "DASHED", "0.30", "N"};
  ASSERT_TRUE(body_->acSetCLayer("NEW", &properties));
  EXPECT_EQ(Cad().CurrentLayer(), "NEW");
  const CadLayer* layer = Cad().FindLayer("NEW");
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->colour, 1);
  EXPECT_EQ(layer->linetype, "DASHED");
  EXPECT_EQ(layer->lineweight, "0.30");
  EXPECT_FALSE(layer->plot);
  std::string clayer;
  ASSERT_TRUE(body_->acGetVar("CLAYER", clayer));
  EXPECT_EQ(clayer, "NEW");
}

// acSelect counts the pre-selection, which is 0 at first. After filtering on layer WALL, "ALL"
// picks only the two WALL lines, not the one on layer 0. Counting then gives 2 and empties the
// pre-selection.
TEST_F(ComponentTest, SelectCountsThePreSelectionAndFilterSelectsALayer) {
  Cad().AddLayer(Named("WALL"));
  Cad().AddObject({0, "LINE", "WALL", {{0, 0}, {10, 0}}});
  Cad().AddObject({0, "LINE", "WALL", {{0, 5}, {10, 5}}});
  Cad().AddObject({0, "LINE", "0", {{0, 9}, {10, 9}}});
  std::int32_t count = -1;
  ASSERT_TRUE(body_->acSelect("", count, "PICKED", false));
  EXPECT_EQ(count, 0);
  std::string layer = "WALL";
  ASSERT_TRUE(body_->acFilter("画層", "", layer));
  ASSERT_TRUE(body_->acPostCommand("ALL  "));
  EXPECT_EQ(Cad().PreSelection().size(), 2u);
  ASSERT_TRUE(body_->acSelect("", count, "PICKED", false));
  EXPECT_EQ(count, 2);
  EXPECT_TRUE(Cad().PreSelection().empty());
}

// The listing is first run to the end by skipping back to the idle prompt. acGetHistory then
// returns the lines between the two "|"-separated markers, without the end marker's line; the
// first of them names layer "0" in quotes.
TEST_F(ComponentTest, HistoryBetweenTwoMarkers) {
  ASSERT_TRUE(body_->acPostCommand("^C^C-LAYER ? "));
  ASSERT_TRUE(body_->acPostCommand("*"));
  ASSERT_TRUE(body_->acPostEnter());
  ASSERT_TRUE(body_->acSkipPrompt(body_->DefaultPrompt()));
  std::vector<std::string> lines;
  ASSERT_TRUE(body_->acGetHistory(lines, "一覧表示する画層名を入力|現在の画層:", false));
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find("\"0\""), std::string::npos);
  EXPECT_EQ(lines[0].find("現在の画層:"), std::string::npos);
}

TEST_F(ComponentTest, ChosenCallsFailEitherWay) {
  ComponentFailures& failures = scenario_.Sim().failures;
  // The count 1 limits the failure to one call, so the next identical post succeeds.
  failures.Fail("acPostCommand", Failure::ReturnFalse, 1);
  EXPECT_FALSE(body_->acPostCommand("LINE "));
  EXPECT_TRUE(body_->acPostCommand("LINE "));
  failures.Fail("acGetPrompt", Failure::Raise);
  std::string line;
  // A Raise failure throws ComponentError. The component's ErrDescription matches the error, and
  // ErrSource is the name the component was created with.
  try {
    body_->acGetPrompt(line);
    FAIL() << "no error raised";
  } catch (const ComponentError& error) {
    EXPECT_FALSE(error.Description().empty());
    EXPECT_EQ(body_->ErrDescription(), error.Description());
    EXPECT_EQ(body_->ErrSource(), "Halyard.Body");
  }
}

// Once the CAD is closed, Connect fails, the window handle is 0, and acGetPrompt returns false and
// empties the out string ("stale" becomes ""), while acActivate throws.
TEST_F(ComponentTest, WithoutACadCallsFailAndHandlesAreZero) {
  scenario_.CloseCad();
  EXPECT_FALSE(body_->Connect(std::nullopt));
  EXPECT_EQ(body_->MainWindowHandle(), 0u);
  std::string line = "stale";
  EXPECT_FALSE(body_->acGetPrompt(line));
  EXPECT_EQ(line, "");
  EXPECT_THROW(body_->acActivate(), ComponentError);
}

TEST_F(ComponentTest, AWaitSeesTheCadMoveOn) {
  ASSERT_TRUE(body_->acPostCommand("LINE "));
  // The typing is scheduled 300 ms ahead. With empty text, acSendCommand only waits, so its match
  // shows that the wait advanced the simulated clock until the keys arrived.
  scenario_.Sim().clock.After(300, [&] { scenario_.TypeKeys("0,0 "); });
  std::int32_t index = -1;
  EXPECT_TRUE(body_->acSendCommand("", "次の点*", index));
  EXPECT_EQ(index, 0);
  EXPECT_GE(scenario_.Sim().clock.Now(), 300u);
}

// acSkipPrompt keeps answering -LAYER's prompts until the given idle prompt is shown.
TEST_F(ComponentTest, SkipPromptAnswersUntilTheCadIsIdle) {
  ASSERT_TRUE(body_->acPostCommand("-LAYER "));
  EXPECT_TRUE(body_->acSkipPrompt("ｺﾏﾝﾄﾞ:"));
  EXPECT_TRUE(Cad().Idle());
}

// In patterns, * stands for any run of characters and ? for exactly one: "画?" matches "画層" but not
// "画", which has nothing left for ? to take.
TEST(PromptPatternTest, StarAndQuestionMarkStandForCharacters) {
  EXPECT_TRUE(MatchesPrompt("本当に現在の画層をオフにしますか? <N>:", "本当に*"));
  EXPECT_TRUE(MatchesPrompt("ｵﾌﾟｼｮﾝを入力 [?/作成(M)]:", "ｵﾌﾟｼｮﾝ*"));
  EXPECT_TRUE(MatchesPrompt("画層", "画?"));
  EXPECT_FALSE(MatchesPrompt("1 点目を指定:", "本当に*"));
  EXPECT_FALSE(MatchesPrompt("画", "画?"));
}

}  // namespace
}  // namespace tolvane::sim
