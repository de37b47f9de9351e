/*
 * Tests RepairGroups on grids whose group columns start at kFirst and whose row count must equal
 * kRows. The repair gives each group one unique name, written both as its row 0 header and as its
 * column key. The name is taken from the key, then from the header, then from the first free 新規N
 * name. The slot rows below are left where they were, and grids of any other shape are rejected.
 */
#include "toolbox/grouped_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane {
namespace {

// Row 0 holds the group names and rows 1 to 16 hold the slots.
constexpr int kRows = 17;
constexpr int kFirst = 3;

struct Group {
  std::string key;
  std::string header;
};

// Each slot text is the key plus its row, so a later check shows whether the columns were only
// renamed and not reordered.
GridModel GridOf(const std::vector<Group>& groups) {
  GridModel grid(kRows, kFirst + static_cast<int>(groups.size()));
  for (int column = kFirst; column < grid.Columns(); ++column) {
    const Group& group = groups[column - kFirst];
    grid.SetColumnKey(column, group.key);
    grid.SetText(0, column, group.header);
    for (int row = 1; row < kRows; ++row) grid.SetText(row, column, group.key + std::to_string(row));
  }
  return grid;
}

TEST(RepairGroupsTest, EveryGroupGetsAUsableNameFromItsKeyItsHeaderOrANewOne) {
  struct Case {
    const char* name;
    std::vector<Group> groups;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {"intact", {{"壁", "壁"}, {"設備", "設備"}}, {"壁", "設備"}},
      {"header written over", {{"壁", "A-WALL"}, {"設備", "設備"}}, {"壁", "設備"}},
      {"key lost", {{"", "壁"}}, {"壁"}},
      {"both empty", {{"", ""}, {"", ""}}, {"新規1", "新規2"}},
      {"key repeated", {{"壁", "壁"}, {"壁", "設備"}}, {"壁", "設備"}},
      {"key and header repeated", {{"壁", "壁"}, {"壁", "壁"}}, {"壁", "新規1"}},
      {"new names skip the taken", {{"新規1", "新規1"}, {"", ""}}, {"新規1", "新規2"}},
      {"a key before a header", {{"", "設備"}, {"設備", "x"}}, {"新規1", "設備"}},
  };
  for (const Case& c : cases) {
    GridModel grid = GridOf(c.groups);
    // RepairGroups edits the grid in place and returns true when the grid had the expected shape.
    ASSERT_TRUE(RepairGroups(grid, kFirst, kRows)) << c.name;
    for (int column = kFirst; column < grid.Columns(); ++column) {
      const std::string& expected = c.names[column - kFirst];
      EXPECT_EQ(grid.Text(0, column), expected) << c.name;
      EXPECT_EQ(grid.ColumnKey(column), expected) << c.name;
      EXPECT_EQ(grid.ColumnOfKey(expected), column) << c.name;
      // Row 16 still carries the group's original key, so the column was renamed and not moved.
      EXPECT_EQ(grid.Text(16, column), c.groups[column - kFirst].key + "16") << c.name;
    }
  }
}

TEST(RepairGroupsTest, AnotherColumnKeyedByAGroupsNameLetsTheGroupBeFound) {
  GridModel grid = GridOf({{"壁", "壁"}});
  // Column 0 lies outside the groups, so its key must neither take over the name nor be changed.
  grid.SetColumnKey(0, "壁");
  grid.SetColumnKey(1, "独");
  ASSERT_TRUE(RepairGroups(grid, kFirst, kRows));
  EXPECT_EQ(grid.ColumnOfKey("壁"), kFirst);
  EXPECT_EQ(grid.ColumnKey(1), "独");
}

TEST(RepairGroupsTest, NothingIsKeptOfAGridOfAnotherShape) {
  GridModel noGroup(kRows, kFirst);
  GridModel otherRows = GridOf({{"壁", "壁"}});
  otherRows.SetRows(49);
  // The grids are copies, because a failed repair would otherwise leave the test's own grids
  // changed.
  for (GridModel grid : {noGroup, otherRows}) EXPECT_FALSE(RepairGroups(grid, kFirst, kRows));
}

}  // namespace
}  // namespace tolvane
