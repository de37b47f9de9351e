/*
 * Tests the toolbox against a scenario that has started the program and the CAD and run one step,
 * with a recording view that keeps every request the toolbox makes of its window. The font test
 * calls the static size rule directly. The fixture tests cover docking, closing from the title
 * bar, the command history box and the screen-menu scroll buttons. Each reads back the view's
 * recorded fields, the CAD window's rectangle or the program's settings.
 */
#include "toolbox/toolbox.h"

#include <gtest/gtest.h>

#include "common/cad_scenario.h"
#include "toolbox/toolbox_view_fixture.h"

namespace tolvane {
namespace {

class ToolBoxTest : public ::testing::Test {
 protected:
  // Members initialise in declaration order, so scenario_ and view_ already exist when toolbox_
  // gets them; the program and the CAD are started only afterwards, in the body.
  ToolBoxTest() : toolbox_(scenario_.Program(), view_) {
    scenario_.StartProgram();
    scenario_.StartCad();
    scenario_.Run(1);
  }
  Rect CadRect() { return scenario_.Sim().desktop.WindowRect(scenario_.Sim().cad.MainWindow()); }

  testing::CadScenario scenario_;
  testing::RecordingToolBoxView view_;
  ToolBox toolbox_;
};

TEST(ToolBoxFontTest, AutomaticSizeFollowsTheScreenHeight) {
  // A zero first argument picks the automatic size from the screen height; a nonzero one, such as
  // 10, is returned unchanged whatever the height.
  EXPECT_DOUBLE_EQ(ToolBox::FontSizeFor(0, 768), 7.2);
  EXPECT_DOUBLE_EQ(ToolBox::FontSizeFor(0, 1024), 9);
  EXPECT_DOUBLE_EQ(ToolBox::FontSizeFor(0, 1600), 11);
  EXPECT_DOUBLE_EQ(ToolBox::FontSizeFor(10, 768), 10);
}

TEST_F(ToolBoxTest, ItDocksOnTheChosenSideAndTheCadFillsTheRest) {
  scenario_.Program().settings.TvToolBoxAlign = 1;
  toolbox_.Create();
  // Bounds are in twips at 15 per pixel: the 200-pixel view on a 1280-pixel screen starts at (1280
  // - 200) * 15 = 16200, and its bottom matches the CAD's 984-pixel height.
  EXPECT_EQ(view_.bounds.left, (1280 - 200) * 15);
  EXPECT_EQ(view_.bounds.bottom, 984 * 15);
  EXPECT_EQ(CadRect(), (Rect{0, 0, 1080, 984}));
  EXPECT_TRUE(view_.tabsLeft);  // facing the CAD
  EXPECT_EQ(view_.owner, scenario_.Sim().cad.MainWindow());
  EXPECT_DOUBLE_EQ(view_.fontSize, 9);
  scenario_.Program().settings.TvToolBoxAlign = 0;
  toolbox_.AlignmentWindow();
  EXPECT_EQ(view_.bounds.left, 0);
  EXPECT_EQ(CadRect(), (Rect{200, 0, 1280, 984}));
  EXPECT_FALSE(view_.tabsLeft);
}

TEST_F(ToolBoxTest, ClosingFromTheTitleBarAsksAndTurnsTheSettingOff) {
  toolbox_.Create();
  scenario_.Program().settings.TvShowToolBox = 1;
  scenario_.Sim().ui.ScriptAnswer(mb::kCancel);
  EXPECT_FALSE(toolbox_.ConfirmUserClose());
  EXPECT_EQ(scenario_.Program().settings.TvShowToolBox, 1);
  scenario_.Sim().ui.ScriptAnswer(mb::kOk);
  EXPECT_TRUE(toolbox_.ConfirmUserClose());
  EXPECT_EQ(scenario_.Program().settings.TvShowToolBox, 0);
  EXPECT_NE(scenario_.Machine().ReadText(testing::kCommonIni).find("TvShowToolBox=0"),
            std::string::npos);
  toolbox_.Close();
  // Create gave the view the CAD's main window as owner; Close hands back the owner it replaced,
  // the 0x55 the view started with.
  EXPECT_EQ(view_.owner, 0x55u);
  auto& component = static_cast<sim::SimComponent&>(*scenario_.Program().RemoteBody);
  EXPECT_EQ(component.WindowState(), 2);
}

TEST_F(ToolBoxTest, TheCommandBoxKeepsTenDistinctCommandsNewestFirst) {
  toolbox_.OnCommandEntered("LINE");
  toolbox_.OnCommandEntered("LINE");
  EXPECT_EQ(view_.history, std::vector<std::string>{"LINE"});
  // Ten more distinct commands fill the ten-entry list, so LINE falls off the end.
  for (int n = 1; n <= 10; ++n) toolbox_.OnCommandEntered("C" + std::to_string(n));
  ASSERT_EQ(view_.history.size(), 10u);
  EXPECT_EQ(view_.history.front(), "C10");
  EXPECT_EQ(view_.history.back(), "C1");
  EXPECT_NE(scenario_.Cad().History().size(), 0u);
}

TEST_F(ToolBoxTest, ScrollButtonsStepRowByRow) {
  toolbox_.ScrollUp();
  EXPECT_TRUE(view_.topRows.empty());
  view_.topRow = 4;
  toolbox_.ScrollUp();
  EXPECT_EQ(view_.topRows, (std::vector<int>{3, 2, 1}));
  view_.topRows.clear();
  view_.topRow = 27;
  toolbox_.ScrollDown();
  // From 27, with 20 of 49 rows visible, the bottom row is 46; the recorded steps 28, 29, 30 bring
  // it to 49, the last row, as 4 to 1 reached the first.
  EXPECT_EQ(view_.topRows, (std::vector<int>{28, 29, 30}));
}

}  // namespace
}  // namespace tolvane
