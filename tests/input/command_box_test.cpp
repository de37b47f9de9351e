/*
 * Tests the command box that lists the short commands read from the ini and runs the one the typed
 * text picks out. The fixture writes three short commands out of order, starts the program and the
 * CAD, and runs one step so the box's list is filled before any test starts. Each test then drives
 * OpenCommandBox, OnCommandTextChanged or OnCommandBoxKey against a fake box. It checks the box's
 * state, the commands the CAD component received and which window has the foreground.
 */
#include "input/command_box.h"

#include <gtest/gtest.h>

#include "common/cad_scenario.h"

namespace tolvane {
namespace {

class CommandBoxTest : public ::testing::Test {
 protected:
  CommandBoxTest() {
    // Rows 01 to 03 name LA, L and C, so the sorted list must differ from the file's order.
    scenario_.Machine().WriteText(testing::kCommonIni,
                                  "[Properties]\r\nTvSearchAcadInterval=1000\r\n"
                                  "[ShortCmd]\r\n01=LA|_LAYER_|画層\r\n02=L|_LINE_|線分\r\n"
                                  "03=C|_CIRCLE_|円\r\n");
    scenario_.StartProgram();
    scenario_.StartCad();
    scenario_.Run(1);
  }
  testing::FakeCommandBox& Box() { return scenario_.CommandBox(); }
  // Every command the CAD component was sent, in order; the tests expect each to end with a NUL.
  const std::vector<std::string>& Posted() {
    return static_cast<sim::SimComponent&>(*scenario_.Program().RemoteBody).PostedCommands();
  }
  // Appends to the box's text and then calls the change handler, as a typed key would.
  void Type(const std::string& text) {
    Box().text += text;
    OnCommandTextChanged(scenario_.Program());
  }

  testing::CadScenario scenario_;
};

// Sorting gives C, L, LA, while LA still reports entry 1, the row number it was read from.
TEST_F(CommandBoxTest, TheListIsSortedAndKeepsEachItemsEntry) {
  ASSERT_EQ(Box().items.size(), 3u);
  EXPECT_EQ(Box().items[0].text, "C 円");
  EXPECT_EQ(Box().items[1].text, "L 線分");
  EXPECT_EQ(Box().items[2].text, "LA 画層");
  EXPECT_EQ(Box().items[2].entry, 1);
}

// "L" matches both L and LA, so the box opens with L selected at index 1. The extra "A" leaves LA
// as the only match, which runs and closes the box and hands the foreground back to the CAD.
TEST_F(CommandBoxTest, AnAmbiguousFirstKeyOpensTheBoxAndTheNextKeyRuns) {
  OpenCommandBox(scenario_.Program(), "L");
  EXPECT_TRUE(Box().shown);
  EXPECT_EQ(Box().text, "L");
  EXPECT_EQ(Box().selection, 1);
  EXPECT_EQ(scenario_.Sim().desktop.Foreground(), Box().window);
  Type("A");
  EXPECT_FALSE(Box().shown);
  EXPECT_EQ(Box().text, "");
  EXPECT_EQ(Posted().back(), std::string("_LAYER") + '\0');
  EXPECT_EQ(scenario_.Sim().desktop.Foreground(), scenario_.Sim().cad.MainWindow());
}

// A lower-case "c" still matches C alone, so nothing is shown.
TEST_F(CommandBoxTest, AUniqueFirstKeyRunsWithoutTheBox) {
  OpenCommandBox(scenario_.Program(), "c");
  EXPECT_FALSE(Box().shown);
  EXPECT_EQ(Posted().back(), std::string("_CIRCLE") + '\0');
}

TEST_F(CommandBoxTest, TextThatMatchesNothingLeavesTheBoxOpenWithoutSelection) {
  OpenCommandBox(scenario_.Program(), "L");
  Type("X");
  EXPECT_TRUE(Box().shown);
  EXPECT_EQ(Box().selection, -1);
  EXPECT_TRUE(Posted().empty());
}

// Key 38 moves the selection from 1 to 0 and stops at 0. 'A' is not taken, 13 runs the selected C,
// and 16 closes without posting, so the count stays at 1.
TEST_F(CommandBoxTest, KeysMoveTheSelectionRunOrClose) {
  App& app = scenario_.Program();
  OpenCommandBox(app, "L");
  EXPECT_TRUE(OnCommandBoxKey(app, 38));
  EXPECT_EQ(Box().selection, 0);
  EXPECT_TRUE(OnCommandBoxKey(app, 38));
  EXPECT_EQ(Box().selection, 0);
  EXPECT_FALSE(OnCommandBoxKey(app, 'A'));
  EXPECT_TRUE(OnCommandBoxKey(app, 13));
  EXPECT_FALSE(Box().shown);
  EXPECT_EQ(Posted().back(), std::string("_CIRCLE") + '\0');
  OpenCommandBox(app, "L");
  EXPECT_TRUE(OnCommandBoxKey(app, 16));
  EXPECT_FALSE(Box().shown);
  EXPECT_EQ(Posted().size(), 1u);
}

// Bounds are 15 times the cursor's coordinates. Near the corner the box is clamped to 1280 and
// 984; in the middle it sits 1500 to the left of and 1200 above the cursor.
TEST_F(CommandBoxTest, TheBoxStaysInsideTheWorkArea) {
  App& app = scenario_.Program();
  scenario_.Sim().desktop.SetCursor({1275, 980});
  OpenCommandBox(app, "");
  Rect bounds = Box().bounds;
  EXPECT_EQ(bounds.right, 1280 * 15);
  EXPECT_EQ(bounds.bottom, 984 * 15);
  scenario_.Sim().desktop.SetCursor({640, 500});
  OpenCommandBox(app, "");
  EXPECT_EQ(Box().bounds.left, 640 * 15 - 1500);
  EXPECT_EQ(Box().bounds.top, 500 * 15 - 1200);
}

}  // namespace
}  // namespace tolvane
