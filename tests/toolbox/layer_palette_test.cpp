/*
 * Tests LayerPalette: a grid of 17 rows, with row 0 holding group names and rows 1 to 16 the layer
 * slots. There is one column per group from column 3, and a tab band names the groups. Groups are
 * inserted, renamed, chosen, deleted and moved, and each change is saved to the program's layer
 * file. Loading copes with a missing, damaged, overwritten, held or unwritable file. A damaged
 * file is kept aside with ".damaged" added to its name, and a failed read or write is told once
 * per run.
 */
#include <gtest/gtest.h>

#include "toolbox/grid_file.h"
#include "toolbox/layer_fixture.h"

namespace tolvane {
namespace {

using LayerPaletteTest = testing::LayerFixture;

TEST_F(LayerPaletteTest, WithoutAFileThePaletteHasOneGroupOfSixteenBlankSlots) {
  // Columns 0 to 2 hold no group, so one group makes four columns.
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
  // InsertGroup(true) places the new group after the current one and shows it.
  palette_.InsertGroup(true);
  EXPECT_EQ(palette_.CurrentGroup(), "新規1");
  palette_.InsertGroup(true);
  EXPECT_EQ(palette_.CurrentGroup(), "新規2");
  EXPECT_EQ(Grid().Text(0, 4), "新規1");
  EXPECT_EQ(Grid().Text(0, 5), "新規2");
  // With 新規1 renamed, the next new name is 新規1 again, although 新規2 exists.
  palette_.RenameGroup(4, "壁");
  EXPECT_EQ(palette_.LayerNewGroupName(), "新規1");
  palette_.LayerChangeGroup("新規2");
  palette_.InsertGroup(false);  // before the current group
  // Inserted before 新規2 at column 5, the new 新規1 pushes 新規2 to column 6. The tabs follow the
  // column order, with 壁 second.
  EXPECT_EQ(Grid().Text(0, 5), "新規1");
  EXPECT_EQ(Grid().Text(0, 6), "新規2");
  ASSERT_EQ(palette_.Bar().GetBand("bndTab").Tools().size(), 4u);
  EXPECT_EQ(palette_.Bar().GetBand("bndTab").Tools()[1].name, "壁");
}

TEST_F(LayerPaletteTest, AnUnknownGroupNameChangesNothing) {
  palette_.InsertGroup(true);
  palette_.LayerChangeGroup("ない");
  EXPECT_EQ(palette_.CurrentGroup(), "新規1");
  EXPECT_EQ(Group(), 4);
  palette_.LayerChangeGroup("グループ1");
  EXPECT_EQ(Group(), 3);
  EXPECT_FALSE(palette_.Bar().GetBand("bndTab").Checked("新規1"));
}

TEST_F(LayerPaletteTest, DeletingAGroupShowsItsRightNeighbourOrTheNewLast) {
  palette_.InsertGroup(true);
  palette_.InsertGroup(true);
  palette_.LayerChangeGroup("新規1");
  // Deleting 新規1 at column 4 shows its right neighbour 新規2, which moves into column 4. Deleting
  // that one, now the last, shows グループ1.
  palette_.DeleteGroup(4);
  EXPECT_EQ(palette_.CurrentGroup(), "新規2");
  palette_.DeleteGroup(4);
  EXPECT_EQ(palette_.CurrentGroup(), "グループ1");
  EXPECT_EQ(Grid().Columns(), 4);
}

TEST_F(LayerPaletteTest, MovingAGroupPutsItBeforeTheChosenOneOrAtTheEnd) {
  palette_.InsertGroup(true);
  palette_.InsertGroup(true);  // グループ1 新規1 新規2
  // MoveGroup(column, name) puts the group at column before the named group, or at the end for an
  // empty name. グループ1 新規1 新規2 becomes 新規1 グループ1 新規2, then グループ1 新規2 新規1, then 新規1 グループ1 新規2.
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
  palette_.LayerSave();
  // A fresh palette reads the file back, and after loading it shows the first group, not the one
  // that was current when saving.
  LayerPalette again(Program());
  again.Load();
  EXPECT_EQ(again.Grid().Columns(), 5);
  EXPECT_EQ(again.Grid().Text(2, 4), "壁");
  EXPECT_EQ(again.Grid().Data(2, 4), "1|Dashed|0.30|N||");
  EXPECT_EQ(again.CurrentGroup(), "グループ1");
}

TEST_F(LayerPaletteTest, ADamagedFileGivesTheBuiltInPaletteAndIsKeptAside) {
  // Bytes that are no grid make Load fall back to the built-in palette and keep the file aside.
  scenario_.Sim().files.WriteBytes(Program().LayerFilePath, "not a grid");
  LayerPalette damaged(Program());
  damaged.Load();
  EXPECT_EQ(damaged.Grid().Columns(), 4);
  EXPECT_EQ(damaged.CurrentGroup(), "グループ1");
  EXPECT_TRUE(scenario_.Sim().files.Exists(Program().LayerFilePath + ".damaged"));
}

// Three groups with layers in every slot; the second group's row 0 then holds a layer written
// over its name, as an import into row 0 once did.
class LayerPaletteRepairTest : public LayerPaletteTest {
 protected:
  // Two more groups, renamed 壁 and 設備, fill columns 4 and 5. Every slot gets "L<column>-<row>" and
  // data whose colour is the row, and the untouched grid is kept in intact_. Only then is row 0 of
  // column 4 overwritten with a layer cell and saved, with the file's bytes kept in original_.
  LayerPaletteRepairTest() {
    for (const char* name : {"壁", "設備"}) {
      palette_.InsertGroup(true);
      palette_.RenameGroup(Group(), name);
    }
    for (int column = 3; column <= 5; ++column) {
      for (int row = 1; row <= 16; ++row) {
        Grid().SetText(row, column, "L" + std::to_string(column) + "-" + std::to_string(row));
        Grid().SetData(row, column, std::to_string(row) + "|Dashed|0.25|P||");
      }
    }
    intact_ = Grid();
    Grid().Cell(0, 4) = {"A-WALL", "1|Continuous|0.00|P||", false};
    palette_.LayerSave();
    original_ = Sim().files.ReadBytes(Program().LayerFilePath).value_or("");
  }

  sim::SimHost& Sim() { return scenario_.Sim(); }

  // Replaced by the constructor's copy of the grid.
  GridModel intact_{1, 1};
  std::string original_;
};

TEST_F(LayerPaletteRepairTest, AGroupNameWrittenOverKeepsEveryLayerOfEveryGroup) {
  LayerPalette again(Program());
  again.Load();
  // Six columns: the three groups after columns 0 to 2.
  ASSERT_EQ(again.Grid().Columns(), 6);
  for (int column = 3; column <= 5; ++column) {
    EXPECT_EQ(again.Grid().Text(0, column), intact_.Text(0, column));
    for (int row = 1; row <= 16; ++row) {
      EXPECT_EQ(again.Grid().Cell(row, column), intact_.Cell(row, column)) << row << "," << column;
    }
  }
  EXPECT_EQ(again.CurrentGroup(), "グループ1");
  // The group names come back as before, so 壁 is found by name and has its tab again.
  again.LayerChangeGroup("壁");
  EXPECT_EQ(again.Grid().Column(), 4);
  EXPECT_TRUE(again.Bar().GetBand("bndTab").FindTool("壁"));
  // The user's file is never lost: the original lies aside, the mended palette is saved.
  EXPECT_EQ(Sim().files.ReadBytes(Program().LayerFilePath + ".damaged"), original_);
  // A third load of the mended file gives the same grid and sets nothing aside again, so the saved
  // repair is read without further mending.
  LayerPalette third(Program());
  third.Load();
  third.LayerChangeGroup("壁");
  EXPECT_EQ(third.Grid(), again.Grid());
  EXPECT_FALSE(Sim().files.Exists(Program().LayerFilePath + ".damaged2"));
}

// Held by another program at load: the built-in palette is shown, the user is told once, and no
// change of this load is written over the file, even once it could be read.
TEST_F(LayerPaletteRepairTest, AFileThatCannotBeReadIsToldAndNeverWrittenOver) {
  Sim().files.MakeUnreadable(Program().LayerFilePath, FileError::InUse);
  const size_t before = Shown().size();
  LayerPalette held(Program());
  held.Load();
  // The built-in palette, with its first group's column current.
  EXPECT_EQ(held.Grid(), [] {
    GridModel initial = LayerPalette::InitialGrid();
    initial.SetColumn(3);
    return initial;
  }());
  ASSERT_EQ(Shown().size(), before + 1);
  EXPECT_EQ(Shown().back().text,
            "「C:\\Tolvane\\CommonFiles\\Layer.bin」を読み込めませんでした。\r\n"
            "他のプログラムがファイルを使用中です。\r\n\r\n"
            "内容を失わないよう、今回はこのファイルに書き込みません。"
            "原因を取り除いてから、Tolvaneを再起動して下さい。");
  // Neither change, made before or after the file becomes readable again, is written, and no
  // second message is shown.
  held.InsertGroup(true);
  Sim().files.ClearTroubles();
  held.InsertGroup(true);
  EXPECT_EQ(Sim().files.ReadBytes(Program().LayerFilePath), original_);
  EXPECT_EQ(Shown().size(), before + 1);
  // The once-per-run notice outlives the palette instance: a new palette that finds the file held
  // again tells nothing.
  Sim().files.MakeUnreadable(Program().LayerFilePath, FileError::InUse);
  LayerPalette heldAgain(Program());
  heldAgain.Load();
  EXPECT_EQ(Shown().size(), before + 1) << "told once per run";
}

// A read-only folder: the first failed save is told with the file and the reason, the next ones
// of this run are not; the palette keeps the changes in memory.
TEST_F(LayerPaletteTest, AFailedSaveIsToldOncePerRun) {
  // The common folder refuses writes, so the save after each InsertGroup fails.
  scenario_.Sim().files.MakeUnwritable(Program().CommonFolder, FileError::AccessDenied);
  const size_t before = Shown().size();
  palette_.InsertGroup(true);
  palette_.InsertGroup(true);
  // Two failed saves give one message naming the file and the reason, and warning that the changes
  // will be lost.
  ASSERT_EQ(Shown().size(), before + 1);
  EXPECT_EQ(Shown().back().text,
            "「C:\\Tolvane\\CommonFiles\\Layer.bin」に書き込めませんでした。\r\n"
            "アクセスが拒否されました。\r\n\r\n"
            "変更はファイルに保存されていないため、次回の起動時には失われます。");
  EXPECT_EQ(Shown().back().title, "Tolvane");
  // Both new groups stay in memory, giving six columns.
  EXPECT_EQ(Grid().Columns(), 6);
}

}  // namespace
}  // namespace tolvane
