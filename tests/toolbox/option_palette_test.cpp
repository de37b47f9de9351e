/*
 * Tests OptionPalette, which on each tick reads the CAD's prompt line and takes the options of its
 * last bracket pair with OptionsOf. It shows them through an OptionPaletteView and, on a click,
 * sends the row's keyword from KeywordOf to the CAD. A return step set with SetReturnStep is
 * handed the prompt line when its predicate returns true, even with option detection switched off.
 */
#include "toolbox/option_palette.h"

#include <gtest/gtest.h>

#include "common/cad_scenario.h"
#include "common/current_prompts.h"

namespace tolvane {
namespace {

TEST(OptionPaletteTest, OptionsComeFromTheLastBracketPair) {
  using Options = std::vector<std::string>;
  struct Case {
    const char* line;
    Options options;
  };
  // Only a closed last pair counts: an opening bracket left open gives no options, and empty items
  // between slashes are kept.
  const Case cases[] = {
      {"円の半径を指定 または [直径(D)/半径(R)]: ", {"直径(D)", "半径(R)"}},
      {"[A(A)] 次 [B(B)/C(C)]: ", {"B(B)", "C(C)"}},
      {"[開いたまま: ", {}},
      {"] 閉じ [開く: ", {}},
      {"[A(A)//B(B)]: ", {"A(A)", "", "B(B)"}},
      {"ｺﾏﾝﾄﾞ: ", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(OptionsOf(c.line), c.options) << c.line;
  // KeywordOf takes the text inside the last parentheses, the trimmed text when there are none,
  // and nothing from empty text.
  EXPECT_EQ(KeywordOf("接、接、半(T)"), "T");
  EXPECT_EQ(KeywordOf("(X)と(Y)"), "Y");
  EXPECT_EQ(KeywordOf(" ? "), "?");
  EXPECT_EQ(KeywordOf(""), "");
}

TEST(OptionPaletteTest, CurrentReleasesOptionListsInEitherWidthGiveTheirKeywords) {
  for (const testing::CurrentPrompt& current : testing::CurrentPrompts()) {
    for (const std::string& form : testing::WidthForms(current.prompt)) {
      std::vector<std::string> keywords;
      // A trailing blank is added, as the prompts in the cases above end with one, and each option
      // gives one keyword in list order.
      for (const std::string& option : OptionsOf(form + " ")) keywords.push_back(KeywordOf(option));
      EXPECT_EQ(keywords, current.keywords) << form;
    }
  }
  EXPECT_EQ(KeywordOf("直径（Ｄ）"), "Ｄ");  // sent as the CAD printed it
}

// Counts each SetOptions as a rebuild. The layer pane is visible exactly when the option pane is
// not.
class RecordingOptionView : public OptionPaletteView {
 public:
  std::vector<std::string> options;
  bool optionPane = false;
  int currentRow = 0;
  int rebuilds = 0;
  void SetOptions(const std::vector<std::string>& list) override {
    options = list;
    ++rebuilds;
  }
  void ShowOptionPane(bool shown) override { optionPane = shown; }
  bool LayerPaneVisible() override { return !optionPane; }
  int CurrentRow() override { return currentRow; }
  void SetCurrentRow(int row) override { currentRow = row; }
  void ResetLayerAndMenuRows() override {}
};

class OptionPaletteScenario : public ::testing::Test {
 protected:
  OptionPaletteScenario() : palette_(scenario_.Program(), view_) {
    scenario_.StartProgram();
    scenario_.StartCad();
    scenario_.Run(1);
    // Option detection is on for these tests; one test turns it off.
    scenario_.Program().settings.TvDetectCommandOption = 1;
  }

  testing::CadScenario scenario_;
  RecordingOptionView view_;
  OptionPalette palette_;
};

TEST_F(OptionPaletteScenario, ARunningCommandsOptionsAreListedAndAClickAnswersWithTheKeyword) {
  scenario_.Cad().Post("CIRCLE 100,100 ");
  palette_.OnTick();
  EXPECT_TRUE(view_.optionPane);
  EXPECT_EQ(view_.options, (std::vector<std::string>{"直径(D)"}));
  palette_.OnTick();
  EXPECT_EQ(view_.rebuilds, 1);  // the same line is not listed again
  // Rows count from 1: row 1 sends D, and the CAD asks for the diameter.
  palette_.OnClick(1);
  EXPECT_NE(scenario_.Cad().Prompt().find("円の直径を指定"), std::string::npos)
      << scenario_.Cad().Prompt();
  // Cancelling leaves a prompt without options, so the pane is hidden.
  scenario_.Cad().Post("^C");
  palette_.OnTick();
  EXPECT_FALSE(view_.optionPane);
}

TEST_F(OptionPaletteScenario, ACurrentReleasesOptionsAreListedAndAnOptionWithoutKeywordIsSent) {
  scenario_.Cad().SetRelease(sim::CadRelease::Current);
  scenario_.Cad().Post("-LAYER ");
  palette_.OnTick();
  ASSERT_TRUE(view_.optionPane);
  ASSERT_FALSE(view_.options.empty());
  // -LAYER's first option, "?", has no parentheses and is sent as it is.
  EXPECT_EQ(view_.options[0], "?");
  palette_.OnClick(1);
  EXPECT_NE(scenario_.Cad().Prompt().find("一覧表示する画層名を入力"), std::string::npos)
      << scenario_.Cad().Prompt();
}

TEST_F(OptionPaletteScenario, WithDetectionOffThePanesStayButTheReturnStepRuns) {
  scenario_.Program().settings.TvDetectCommandOption = 0;
  std::vector<std::string> seen;
  // The predicate always holds, so the step gets the tick's prompt line, here ZOOM's with its
  // options.
  palette_.SetReturnStep([] { return true; }, [&](const std::string& line) { seen.push_back(line); });
  scenario_.Cad().Post("ZOOM ");
  palette_.OnTick();
  EXPECT_FALSE(view_.optionPane);
  EXPECT_EQ(view_.rebuilds, 0);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].find("[全体(A)"), std::string::npos);
}

TEST_F(OptionPaletteScenario, AnOptionWithoutKeywordOrOutsideTheListDoesNothing) {
  scenario_.Cad().Post("ZOOM ");
  palette_.OnTick();
  size_t before = scenario_.Cad().History().size();
  // Row 0 and a row past the list send nothing.
  palette_.OnClick(0);
  palette_.OnClick(99);
  EXPECT_EQ(scenario_.Cad().History().size(), before);
  palette_.OnHover(3, false);
  EXPECT_EQ(view_.currentRow, 3);
  // With the second argument true, hovering leaves the current row where it was.
  palette_.OnHover(4, true);
  EXPECT_EQ(view_.currentRow, 3);
}

}  // namespace
}  // namespace tolvane
