/*
 * Starts the program with a common ini whose InCommand section each test supplies, then starts the
 * CAD and runs one step. After that the popup band built from the table is checked, along with
 * what choosing its tools posts to the simulated component. Entries decode like row commands, an
 * empty key ends the table, and in both shown tables a Cancel tool comes last with a separator
 * above it.
 */
#include "tables/popup_menu.h"

#include <gtest/gtest.h>

#include "common/cad_scenario.h"

namespace tolvane {
namespace {

class PopupMenuTest : public ::testing::Test {
 protected:
  void Start(const std::string& inCommand) {
    scenario_.Machine().WriteText(testing::kCommonIni,
                                  "[Properties]\r\nTvSearchAcadInterval=1000\r\n[InCommand]\r\n" +
                                      inCommand);
    scenario_.StartProgram();
    scenario_.StartCad();
    scenario_.Run(1);
  }
  const Band& PopMain() { return scenario_.Program().actMain.GetBand(kPopMainBand); }
  const std::vector<std::string>& Posted() {
    return static_cast<sim::SimComponent&>(*scenario_.Program().RemoteBody).PostedCommands();
  }

  testing::CadScenario scenario_;
};

TEST_F(PopupMenuTest, EntriesThenCancelWithTheirSeparators) {
  // Key 03 is empty, so 04 is never read. A 1 in the first field puts a separator above its entry;
  // a trailing _ decodes to a blank, and full-width bars to |.
  Start("01=0|線分|_LINE_\r\n02=1|円|$CASE(\"a｜b\",\"c｜d\")\r\n03=\r\n04=0|後|X\r\n");
  const std::vector<Tool>& tools = PopMain().Tools();
  ASSERT_EQ(tools.size(), 3u);
  EXPECT_EQ(tools[0].name, "InCommand");
  EXPECT_EQ(tools[0].id, 1001);
  EXPECT_EQ(tools[0].command, "_LINE ");
  EXPECT_FALSE(tools[0].separatorAbove);
  EXPECT_TRUE(tools[1].separatorAbove);
  EXPECT_EQ(tools[1].command, "$CASE(\"a|b\",\"c|d\")");
  EXPECT_EQ(tools[2].name, "Cancel");
  EXPECT_EQ(tools[2].caption, "キャンセル");
  EXPECT_TRUE(tools[2].separatorAbove);
}

TEST_F(PopupMenuTest, AnEmptyTableLeavesOnlyCancel) {
  Start("");
  ASSERT_EQ(PopMain().Tools().size(), 1u);
  EXPECT_EQ(PopMain().Tools()[0].name, "Cancel");
}

TEST_F(PopupMenuTest, AChosenEntryRunsItsCommandAndCancelOrEmptyDoNothing) {
  Start("01=0|線分|_LINE_\r\n02=0|空|\r\n03=0|線分|_XLINE_\r\n");
  sim::SimUi& ui = scenario_.Sim().ui;
  ui.ScriptMenuChoiceAt(kPopMainBand, 2);
  PopUpBand(scenario_.Program(), kPopMainBand);
  // A chosen command is posted with its trailing blank replaced by NUL.
  EXPECT_EQ(Posted().back(), std::string("_XLINE") + '\0');
  ui.ScriptMenuChoiceAt(kPopMainBand, 1);
  // Entry 2 has an empty command and posts nothing; Cancel and a dismissed menu post nothing
  // either.
  PopUpBand(scenario_.Program(), kPopMainBand);
  ui.ScriptMenuChoice(kPopMainBand, "Cancel");
  PopUpBand(scenario_.Program(), kPopMainBand);
  ui.ScriptMenuDismissal();
  PopUpBand(scenario_.Program(), kPopMainBand);
  EXPECT_EQ(Posted().size(), 1u);
  // The CAD's main window ends in the foreground.
  EXPECT_EQ(scenario_.Sim().desktop.Foreground(), scenario_.Sim().cad.MainWindow());
}

}  // namespace
}  // namespace tolvane
