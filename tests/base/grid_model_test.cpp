/*
 * Checks GridModel's cell and column-key storage, column moves, growing and shrinking, the
 * clamping of the current and first visible cell, and the out_of_range thrown for bad addresses.
 * KeyedGrid gives every column its own key in its cells, and Order turns the keys into a string
 * while checking that each column's cells still carry that column's key.
 */
#include "base/grid_model.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tolvane {
namespace {

// Five columns keyed A..E whose cells carry their key, so a move shows whether cells and key
// travel together.
GridModel KeyedGrid() {
  GridModel grid(2, 5);
  for (int column = 0; column < grid.Columns(); ++column) {
    std::string key(1, static_cast<char>('A' + column));
    grid.SetColumnKey(column, key);
    grid.SetText(0, column, key);
    grid.SetData(1, column, key + "|");
  }
  return grid;
}

// Every column adds two checks, so a move that leaves cells behind fails even when the key order
// looks right.
std::string Order(const GridModel& grid) {
  std::string order;
  for (int column = 0; column < grid.Columns(); ++column) {
    EXPECT_EQ(grid.Text(0, column), grid.ColumnKey(column)) << "cells left their key";
    EXPECT_EQ(grid.Data(1, column), grid.ColumnKey(column) + "|") << "cells left their key";
    order += grid.ColumnKey(column);
  }
  return order;
}

TEST(GridModelTest, MoveColumnPutsTheColumnAtThePositionWithItsCellsAndKey) {
  struct Case {
    int column;
    int position;
    const char* order;
  };
  // Positions out of range are clamped: -7 acts as 0, giving BACDE, and 99 as the last position,
  // 4, giving ACDEB; moving a column to its own place changes nothing.
  for (const Case& c : {Case{1, 3, "ACDBE"}, Case{3, 1, "ADBCE"}, Case{0, 4, "BCDEA"},
                        Case{4, 0, "EABCD"}, Case{2, 2, "ABCDE"}, Case{1, -7, "BACDE"},
                        Case{1, 99, "ACDEB"}}) {
    GridModel grid = KeyedGrid();
    grid.MoveColumn(c.column, c.position);
    EXPECT_EQ(Order(grid), c.order) << "moving " << c.column << " to " << c.position;
  }
}

TEST(GridModelTest, ColumnOfKeyFindsTheFirstExactMatch) {
  GridModel grid(1, 4);
  grid.SetColumnKey(1, "新規1");
  grid.SetColumnKey(2, "Wall");
  grid.SetColumnKey(3, "新規1");
  EXPECT_EQ(grid.ColumnOfKey("新規1"), 1);
  EXPECT_EQ(grid.ColumnOfKey("Wall"), 2);
  EXPECT_EQ(grid.ColumnOfKey("wall"), -1) << "keys are compared exactly";
  EXPECT_EQ(grid.ColumnOfKey("新規"), -1) << "a prefix is not a match";
  EXPECT_EQ(grid.ColumnOfKey(""), 0) << "a new column's key is empty";
  // Column 3 holds the second "新規1"; after it moves to the front, the lookup finds it first and
  // returns 0.
  grid.MoveColumn(3, 0);
  EXPECT_EQ(grid.ColumnOfKey("新規1"), 0) << "the lookup follows the column order";
}

TEST(GridModelTest, GrowingAddsEmptyCellsAndShrinkingDropsThemForGood) {
  GridModel grid(2, 2);
  grid.SetText(1, 1, "壁");
  grid.Cell(1, 1).bold = true;
  grid.SetColumnKey(1, "壁");

  grid.SetRows(4);
  grid.SetColumns(3);
  EXPECT_EQ(grid.Rows(), 4);
  EXPECT_EQ(grid.Columns(), 3);
  // Growing keeps the existing cell with its text, an empty second field and its bold flag.
  EXPECT_EQ(grid.Cell(1, 1), (GridCell{"壁", "", true})) << "growing lost a cell";
  EXPECT_EQ(grid.Cell(3, 1), GridCell{});
  EXPECT_EQ(grid.Cell(3, 2), GridCell{}) << "a new column needs a cell in every row";
  EXPECT_EQ(grid.ColumnKey(2), "");

  // Shrinking to 1 x 1 and growing back to 2 x 2 must yield empty cells and keys, not the old
  // contents.
  grid.SetRows(1);
  grid.SetColumns(1);
  grid.SetRows(2);
  grid.SetColumns(2);
  EXPECT_EQ(grid.Cell(1, 1), GridCell{}) << "a removed cell came back";
  EXPECT_EQ(grid.ColumnKey(1), "") << "a removed key came back";

  grid.SetRows(0);
  EXPECT_EQ(grid.Columns(), 2) << "columns stay without rows";
  grid.SetRows(1);
  EXPECT_EQ(grid.Cell(0, 1), GridCell{});
}

TEST(GridModelTest, CurrentCellAndFirstVisibleCellStayInsideTheGrid) {
  GridModel grid(17, 5);
  // The setters clamp rather than throw: row 99 becomes the last row, 16, and column -1 becomes 0.
  grid.SetRow(99);
  grid.SetColumn(-1);
  grid.SetTopRow(16);
  grid.SetLeftColumn(4);
  EXPECT_EQ(grid.Row(), 16);
  EXPECT_EQ(grid.Column(), 0);
  EXPECT_EQ(grid.TopRow(), 16);
  EXPECT_EQ(grid.LeftColumn(), 4);

  // Shrinking to 10 x 3 pulls the current and top row from 16 to 9 and the left column from 4 to
  // 2.
  grid.SetRows(10);
  grid.SetColumns(3);
  EXPECT_EQ(grid.Row(), 9) << "shrinking left the current row outside";
  EXPECT_EQ(grid.TopRow(), 9);
  EXPECT_EQ(grid.LeftColumn(), 2);

  // With no rows and no columns every index is held at 0, whatever is asked.
  grid.SetRows(0);
  grid.SetColumns(0);
  grid.SetRow(5);
  grid.SetLeftColumn(5);
  EXPECT_EQ(grid.Row(), 0);
  EXPECT_EQ(grid.TopRow(), 0);
  EXPECT_EQ(grid.Column(), 0);
  EXPECT_EQ(grid.LeftColumn(), 0);
}

TEST(GridModelTest, AddressesOutsideTheGridThrow) {
  GridModel grid(17, 5);
  EXPECT_THROW(grid.Cell(17, 0), std::out_of_range);
  EXPECT_THROW(grid.Cell(-1, 0), std::out_of_range);
  EXPECT_THROW(grid.Text(0, 5), std::out_of_range);
  EXPECT_THROW(grid.SetData(0, -1, "x"), std::out_of_range);
  EXPECT_THROW(grid.ColumnKey(5), std::out_of_range);
  EXPECT_THROW(grid.SetColumnKey(-1, "x"), std::out_of_range);
  EXPECT_THROW(grid.MoveColumn(5, 0), std::out_of_range);
  EXPECT_THROW(grid.SetRows(-1), std::out_of_range);
  EXPECT_THROW(GridModel(1, -1), std::out_of_range);
  // Each refused call must leave the grid equal to a fresh 17 x 5 one, so every call has to check
  // its address before it changes anything.
  EXPECT_EQ(grid, GridModel(17, 5)) << "a refused call changed the grid";
}

}  // namespace
}  // namespace tolvane
