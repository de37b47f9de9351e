#include "core/ini.h"

#include <gtest/gtest.h>

#include "common/sim_fixture.h"

namespace tolvane {
namespace {

using testing::kCommonIni;
using testing::kLocalIni;

class IniTest : public ::testing::Test {
 protected:
  IniTest() : host_(machine_.Start()), ini_(host_->profile) {
    ini_.SetCommonIniPath(kCommonIni);
    machine_.WriteText(kCommonIni,
                       "[Properties]\r\n"
                       "TvUseSurgeKey=1\r\n"
                       "TvEmpty=\r\n"
                       "TvText=abc\r\n"
                       "TvBig=40000\r\n"
                       "TvLong=2000000000\r\n"
                       "TvNegative=-12\r\n"
                       "TvCommand=LINE_\r\n"
                       "TvHuge=" + std::string(1500, 'x') + "\r\n");
    machine_.WriteText(kLocalIni, "[Properties]\r\nTvUseSurgeKey=0\r\n");
  }

  testing::SimMachine machine_;
  std::unique_ptr<sim::SimHost> host_;
  Ini ini_;
};

TEST_F(IniTest, CountsTellWhetherSomethingWasRead) {
  std::string text = "stale";
  EXPECT_EQ(ini_.ReadIni("Properties", "TvText", text), 3);
  EXPECT_EQ(text, "abc");
  EXPECT_EQ(ini_.ReadIni("Properties", "TvEmpty", text), 0);
  EXPECT_EQ(text, "");
  text = "stale";
  EXPECT_EQ(ini_.ReadIni("Properties", "TvMissing", text), 0);
  EXPECT_EQ(text, "");
  EXPECT_EQ(ini_.ReadIni("Properties", "TvHuge", text), 1022);
  EXPECT_EQ(text.size(), 1022u);
}

TEST_F(IniTest, NumbersReadIntoTheirTypeOrZero) {
  struct Case {
    const char* key;
    long count;
    std::int16_t asInt;
    std::int32_t asLong;
  };
  const Case cases[] = {
      {"TvUseSurgeKey", 1, 1, 1},       {"TvNegative", 3, -12, -12},
      {"TvEmpty", 0, 0, 0},             {"TvMissing", 0, 0, 0},
      {"TvText", 3, 0, 0},              {"TvBig", 5, 0, 40000},
      {"TvLong", 10, 0, 2000000000},
  };
  for (const Case& c : cases) {
    std::int16_t asInt = 99;
    std::int32_t asLong = 99;
    EXPECT_EQ(ini_.ReadIni("Properties", c.key, asInt), c.count) << c.key;
    EXPECT_EQ(ini_.ReadIni("Properties", c.key, asLong), c.count) << c.key;
    EXPECT_EQ(asInt, c.asInt) << c.key;
    EXPECT_EQ(asLong, c.asLong) << c.key;
  }
}

TEST_F(IniTest, AnEmptyFileNameMeansTheSharedFile) {
  std::int16_t value = 0;
  ini_.ReadIni("Properties", "TvUseSurgeKey", value, kLocalIni);
  EXPECT_EQ(value, 0);
  ini_.ReadIni("Properties", "TvUseSurgeKey", value);
  EXPECT_EQ(value, 1);
  ini_.WriteIni("System", "TvShowHello", 1, kLocalIni);
  ini_.WriteIni("Properties", "TvToolBoxAlign", 0);
  EXPECT_NE(machine_.ReadText(kLocalIni).find("TvShowHello=1"), std::string::npos);
  EXPECT_NE(machine_.ReadText(kCommonIni).find("TvToolBoxAlign=0"), std::string::npos);
}

TEST(TrailingBlanksTest, EscapeOnlyTheTrailingRun) {
  struct Case {
    const char* command;
    const char* stored;
  };
  const Case cases[] = {
      {"LINE ", "LINE_"},           {"ZOOM W  ", "ZOOM W__"},  {"A B", "A B"},
      {"", ""},                     {"  ", "__"},              {"^C^C", "^C^C"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeTrailingSpaces(c.command), c.stored) << c.command;
    EXPECT_EQ(DecodeTrailingUnderscores(c.stored), c.command) << c.stored;
  }
  EXPECT_EQ(DecodeTrailingUnderscores("_MOVE_X__"), "_MOVE_X  ");
  EXPECT_EQ(DecodeTrailingUnderscores("A_ _"), "A_  ");
}

}  // namespace
}  // namespace tolvane
