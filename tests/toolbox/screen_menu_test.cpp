/*
 * Tests ScreenMenu: the six-field cell string, loading a menu file that is damaged, of another
 * shape or has a page name written over, switching pages by name, naming new pages, and picking a
 * free timestamp file name. Each fixture test uses a CadScenario with the common folder created
 * and a ScreenMenu over its program, and Load runs before the grid or the current group is read.
 */
#include "toolbox/screen_menu.h"

#include <gtest/gtest.h>

#include "common/cad_scenario.h"
#include "toolbox/grid_file.h"
#include "toolbox/grouped_grid.h"

namespace tolvane {
namespace {

TEST(ScreenMenuCellTest, TheCellStringRoundTripsWithItsBarsAndAnEmptyLineSplitsIntoSix) {
  GridModel grid = ScreenMenu::InitialGrid();
  MenuCellFields empty = SmenuSplitCellData(grid, 1, 1);
  // An empty line splits into an empty command, option "0", no file, no jump, and "0" for the last
  // two fields.
  EXPECT_EQ(empty, (MenuCellFields{"", "0", "", "", "0", "0"}));
  EXPECT_EQ(SmenuCatCellData(empty), "|0|||0|0");
  MenuCellFields entry{"$CASE(\"a|b\",\"c|d\")", "1", "041207153012.VBS", "寸法", "1", "0"};
  std::string stored = SmenuCatCellData(entry);
  // Bars inside a field are stored as full-width, so the stored string keeps exactly five
  // separators.
  EXPECT_EQ(stored, "$CASE(\"a｜b\",\"c｜d\")|1|041207153012.VBS|寸法|1|0");
  grid.SetData(2, 1, stored);
  EXPECT_EQ(SmenuSplitCellData(grid, 2, 1), entry);
  // A full-width bar the user typed comes back as "|".
  grid.SetData(3, 1, SmenuCatCellData({"A｜B", "0", "", "", "0", "0"}));
  // A typed full-width bar is stored the same way, so it cannot be told apart and reads back as
  // "|".
  EXPECT_EQ(SmenuSplitCellData(grid, 3, 1)[0], "A|B");
}

class ScreenMenuTest : public ::testing::Test {
 protected:
  ScreenMenuTest() : menu_(scenario_.Program()) {
    scenario_.StartProgram();
    scenario_.Sim().files.CreateFolder("C:\\Tolvane\\CommonFiles");
  }

  testing::CadScenario scenario_;
  ScreenMenu menu_;
};

TEST_F(ScreenMenuTest, ADamagedFileGivesOnePageOfEmptyLines) {
  scenario_.Sim().files.WriteBytes(scenario_.Program().SmenuFilePath, "TVGRID\r\nbroken");
  menu_.Load();
  // 49 rows: row 0 for the page name and 48 lines.
  EXPECT_EQ(menu_.Grid().Rows(), 49);
  EXPECT_EQ(menu_.CurrentGroup(), "メニュー1");
  EXPECT_EQ(menu_.Grid().Data(48, 1), "|0|||0|0");
  EXPECT_EQ(menu_.Grid().TopRow(), 1);
}

TEST_F(ScreenMenuTest, AFileOfAnotherShapeIsKeptAsideAndTheBuiltInMenuShows) {
  App& app = scenario_.Program();
  // A 17 by 4 grid does not match the menu's shape, so it is set aside with a ".damaged" suffix
  // and the two-column built-in menu loads instead.
  ASSERT_EQ(SaveGridFile(scenario_.Sim().files, app.SmenuFilePath, GridModel(17, 4)),
            FileError::None);
  menu_.Load();
  EXPECT_EQ(menu_.Grid().Rows(), 49);
  EXPECT_EQ(menu_.Grid().Columns(), 2);
  EXPECT_EQ(menu_.CurrentGroup(), "メニュー1");
  EXPECT_TRUE(scenario_.Sim().files.Exists(app.SmenuFilePath + ".damaged"));
}

// A page whose row 0 was written over keeps its lines and its name (from its column key), and
// the mended menu is what the file holds from now on; the original stays aside.
TEST_F(ScreenMenuTest, APageWhoseNameWasOverwrittenIsMendedAndEveryLineKept) {
  App& app = scenario_.Program();
  GridModel grid = ScreenMenu::InitialGrid();
  InsertGroupColumn(grid, 2, "寸法", kBlankScreenMenuCell);
  grid.Cell(1, 1) = {" 線分", "LINE|0|||0|0", false};
  grid.Cell(48, 2) = {"寸法記入", "|0|||0|1", true};
  // grid is the intended menu, and broken differs from it only in row 0 of column 2.
  GridModel broken = grid;
  broken.Cell(0, 2) = {" 円", "CIRCLE|0|||0|0", false};
  ASSERT_EQ(SaveGridFile(scenario_.Sim().files, app.SmenuFilePath, broken), FileError::None);
  const std::string original = *scenario_.Sim().files.ReadBytes(app.SmenuFilePath);

  menu_.Load();
  const GridModel& shown = menu_.Grid();
  EXPECT_EQ(shown.Text(0, 2), "寸法");
  for (int row = 1; row < 49; ++row) {
    for (int column = 1; column < 3; ++column) {
      EXPECT_EQ(shown.Cell(row, column), grid.Cell(row, column)) << row << ", " << column;
    }
  }
  menu_.SmenuChangeGroup("寸法");
  EXPECT_EQ(menu_.CurrentGroup(), "寸法");
  EXPECT_EQ(scenario_.Sim().files.ReadBytes(app.SmenuFilePath + ".damaged"), original);
  // By now the file holds the mended menu, read back through LoadGridBytes.
  std::optional<GridModel> saved =
      LoadGridBytes(scenario_.Sim().files.ReadBytes(app.SmenuFilePath).value_or(""));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Text(0, 2), "寸法");
  // Mending shows no message.
  EXPECT_TRUE(scenario_.Sim().ui.Shown().empty());
}

TEST_F(ScreenMenuTest, PagesChangeOnlyByNameAndNewPagesAreNumbered) {
  menu_.Load();
  EXPECT_EQ(menu_.SmenuNewGroupName(), "新規1");
  GridModel& grid = menu_.Grid();
  grid.SetColumns(3);
  grid.SetText(0, 2, "新規1");
  grid.SetColumnKey(2, "新規1");
  menu_.SmenuMakeTabs();
  // Once "新規1" is a page and the tabs are rebuilt, the next suggestion is "新規2".
  EXPECT_EQ(menu_.SmenuNewGroupName(), "新規2");
  menu_.SmenuChangeGroup("ない");
  // An unknown name leaves the current page unchanged.
  EXPECT_EQ(menu_.CurrentGroup(), "メニュー1");
  menu_.SmenuChangeGroup("新規1");
  EXPECT_EQ(menu_.CurrentGroup(), "新規1");
  // Switching pages scrolls the grid so the page's column is leftmost, and checks only that page's
  // tab.
  EXPECT_EQ(grid.LeftColumn(), 2);
  EXPECT_TRUE(menu_.Bar().GetBand("bndTab").Checked("新規1"));
  EXPECT_FALSE(menu_.Bar().GetBand("bndTab").Checked("メニュー1"));
  menu_.SmenuSave();
  ScreenMenu again(scenario_.Program());
  again.Load();
  // A fresh menu loaded after the save still has the third column.
  EXPECT_EQ(again.Grid().Columns(), 3);
}

TEST_F(ScreenMenuTest, ATakenTimestampWaitsUntilTheClockHasMovedOn) {
  App& app = scenario_.Program();
  std::string first = MakeTimestampName(app);
  EXPECT_EQ(first, "041207153012");
  // A ".VBS" of that name in the common folder marks the name as taken, so the next name is later
  // and still 12 characters long.
  scenario_.Machine().WriteText(app.CommonFolder + first + ".VBS", "");
  std::string second = MakeTimestampName(app);
  EXPECT_GT(second, first);
  EXPECT_EQ(second.size(), 12u);
}

}  // namespace
}  // namespace tolvane
