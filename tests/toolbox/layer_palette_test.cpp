#include <gtest/gtest.h>

#include "toolbox/grid_file.h"
#include "toolbox/layer_fixture.h"

namespace tolvane {
namespace {

using LayerPaletteTest = testing::LayerFixture;

TEST_F(LayerPaletteTest, WithoutAFileThePaletteHasOneGroupOfSixteenBlankSlots) {
  EXPECT_EQ(Grid().Rows(), 17);
  EXPECT_EQ(Grid().Columns(), 4);
  EXPECT_EQ(palette_.CurrentGroup(), "グループ1");
  EXPECT_EQ(Group(), 3);
  for (int row = 1; row <= 16; ++row) {
    EXPECT_EQ(Grid().Text(row, 3), "");
    EXPECT_EQ(Grid().Data(row, 3), "7|Continuous|0.00|P||");
  }
  EXPECT_TRUE(palette_.Bar().GetBand("bndTab").Checked("グループ1"));
}

TEST_F(LayerPaletteTest, NewGroupsAreNumberedFromOneAgain) {
  palette_.InsertGroup(true);
  EXPECT_EQ(palette_.CurrentGroup(), "新規1");
  palette_.InsertGroup(true);
  EXPECT_EQ(palette_.CurrentGroup(), "新規2");
  EXPECT_EQ(Grid().Text(0, 4), "新規1");
  EXPECT_EQ(Grid().Text(0, 5), "新規2");
  palette_.RenameGroup(4, "壁");
  EXPECT_EQ(palette_.NewGroupName(), "新規1");
  palette_.ChangeGroup("新規2");
  palette_.InsertGroup(false);  // before the current group
  EXPECT_EQ(Grid().Text(0, 5), "新規1");
  EXPECT_EQ(Grid().Text(0, 6), "新規2");
  ASSERT_EQ(palette_.Bar().GetBand("bndTab").Tools().size(), 4u);
  EXPECT_EQ(palette_.Bar().GetBand("bndTab").Tools()[1].name, "壁");
}

TEST_F(LayerPaletteTest, AnUnknownGroupNameChangesNothing) {
  palette_.InsertGroup(true);
  palette_.ChangeGroup("ない");
  EXPECT_EQ(palette_.CurrentGroup(), "新規1");
  EXPECT_EQ(Group(), 4);
  palette_.ChangeGroup("グループ1");
  EXPECT_EQ(Group(), 3);
  EXPECT_FALSE(palette_.Bar().GetBand("bndTab").Checked("新規1"));
}

TEST_F(LayerPaletteTest, DeletingAGroupShowsItsRightNeighbourOrTheNewLast) {
  palette_.InsertGroup(true);
  palette_.InsertGroup(true);
  palette_.ChangeGroup("新規1");
  palette_.DeleteGroup(4);
  EXPECT_EQ(palette_.CurrentGroup(), "新規2");
  palette_.DeleteGroup(4);
  EXPECT_EQ(palette_.CurrentGroup(), "グループ1");
  EXPECT_EQ(Grid().Columns(), 4);
}

TEST_F(LayerPaletteTest, MovingAGroupPutsItBeforeTheChosenOneOrAtTheEnd) {
  palette_.InsertGroup(true);
  palette_.InsertGroup(true);  // グループ1 新規1 新規2
  palette_.MoveGroup(3, "新規2");
  EXPECT_EQ(Grid().Text(0, 3), "新規1");
  EXPECT_EQ(Grid().Text(0, 4), "グループ1");
  palette_.MoveGroup(3, "");
  EXPECT_EQ(Grid().Text(0, 5), "新規1");
  palette_.MoveGroup(5, "グループ1");
  EXPECT_EQ(Grid().Text(0, 3), "新規1");
}

TEST_F(LayerPaletteTest, EveryChangeIsSavedAndLoadsBack) {
  palette_.InsertGroup(true);
  SetSlot(2, "壁", "1|Dashed|0.30|N||");
  palette_.Save();
  LayerPalette again(Program());
  again.Load();
  EXPECT_EQ(again.Grid().Columns(), 5);
  EXPECT_EQ(again.Grid().Text(2, 4), "壁");
  EXPECT_EQ(again.Grid().Data(2, 4), "1|Dashed|0.30|N||");
  EXPECT_EQ(again.CurrentGroup(), "グループ1");
}

TEST_F(LayerPaletteTest, ADamagedFileGivesTheBuiltInPaletteAndIsKeptAside) {
  scenario_.Sim().files.WriteBytes(Program().LayerFilePath, "not a grid");
  LayerPalette damaged(Program());
  damaged.Load();
  EXPECT_EQ(damaged.Grid().Columns(), 4);
  EXPECT_EQ(damaged.CurrentGroup(), "グループ1");
  EXPECT_TRUE(scenario_.Sim().files.Exists(Program().LayerFilePath + ".damaged"));
}

}  // namespace
}  // namespace tolvane
