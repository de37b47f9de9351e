/*
 * Checks how a row command is escaped for the ini tables, and how a list section is written and
 * read back. Loading stops at the first empty key, and a full list of 99 writes no key after it.
 * Each Ini sits on a simulated machine's profile, with the common ini path set before anything is
 * written.
 */
#include "tables/command_tables.h"

#include <gtest/gtest.h>

#include "common/sim_fixture.h"
#include "core/file_troubles.h"

namespace tolvane {
namespace {

TEST(CommandTablesTest, RowCommandsRoundTripTheirBarsAndTrailingBlanks) {
  for (const char* command : {"LINE  ", "$CASE(\"a|b\",\"c|d\") ", "_MOVE_X", "^C^C"}) {
    EXPECT_EQ(DecodeRowCommand(EncodeRowCommand(command)), command) << command;
  }
  // A bar becomes a full-width bar and a trailing blank becomes _.
  EXPECT_EQ(EncodeRowCommand("A|B "), "A｜B_");
  // A command really ending in "_" reads back with a blank: the escape cannot tell them apart.
  EXPECT_EQ(DecodeRowCommand(EncodeRowCommand("_U_")), "_U ");
}

TEST(CommandTablesTest, AShorterListEndsAtItsEmptyKey) {
  testing::SimMachine machine;
  auto sim = machine.Start();
  std::string title = "Tolvane";
  FileTroubles troubles(sim->ui, title);
  Ini ini(sim->profile, troubles);
  ini.SetCommonIniPath(testing::kCommonIni);
  WriteListSection(ini, "ShortCmd", {"A|_ARC_|a", "B|_BREAK_|b", "C|_CIRCLE_|c"});
  WriteListSection(ini, "ShortCmd", {"L|" + EncodeRowCommand("_LINE ") + "|l"});
  std::vector<ShortCommand> list = LoadShortCommands(ini);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].Command, "_LINE ");
  std::string third;
  // The shorter rewrite ends with an empty 02, so loading stops there, while 03 from the first
  // write remains in the file.
  EXPECT_GT(ini.ReadIni("ShortCmd", "03", third), 0);  // left behind, never read
}

TEST(CommandTablesTest, AFullListHasNoKeyAfterIt) {
  testing::SimMachine machine;
  auto sim = machine.Start();
  std::string title = "Tolvane";
  FileTroubles troubles(sim->ui, title);
  Ini ini(sim->profile, troubles);
  ini.SetCommonIniPath(testing::kCommonIni);
  WriteListSection(ini, "InCommand", std::vector<std::string>(99, "0|x|X"));
  std::string hundredth;
  // 99 entries fill keys 01 to 99, and no key 100 is written, not even an empty one.
  EXPECT_EQ(ini.ReadIni("InCommand", "100", hundredth), 0);
  EXPECT_EQ(machine.ReadText(testing::kCommonIni).find("100="), std::string::npos);
}

}  // namespace
}  // namespace tolvane
