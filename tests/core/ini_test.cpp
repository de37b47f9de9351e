/*
 * Exercises Ini, which reads and writes keys in the local and common settings files through the
 * simulated host's profile and reports file troubles through FileTroubles as message boxes. Each
 * read returns the count of characters found and leaves zero or empty text when nothing is there.
 * A file that could not be read is marked, and after that any write to it fails for the rest of
 * the run without touching it. A failed write is told once per file, together with its reason.
 * EncodeTrailingSpaces and DecodeTrailingUnderscores store the trailing blanks of a command as
 * underscores and restore them.
 */
#include "core/ini.h"

#include <gtest/gtest.h>

#include "common/sim_fixture.h"
#include "core/file_troubles.h"

namespace tolvane {
namespace {

using testing::kCommonIni;
using testing::kLocalIni;

class IniTest : public ::testing::Test {
 protected:
  // troubles_ takes title_ by reference, and ini_ takes troubles_, so their declaration order
  // below is what makes each exist before it is used.
  IniTest()
      : host_(machine_.Start()), troubles_(host_->ui, title_), ini_(host_->profile, troubles_) {
    ini_.SetCommonIniPath(kCommonIni);
    // The common file holds text, signed, 16-bit-overflowing and 32-bit numbers and a
    // 1500-character value, so each read rule has a row to test against.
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
    // The local file gives TvUseSurgeKey the opposite value, so a read shows which file it came
    // from.
    machine_.WriteText(kLocalIni, "[Properties]\r\nTvUseSurgeKey=0\r\n");
  }

  const std::vector<sim::ShownBox>& Shown() const { return host_->ui.Shown(); }

  testing::SimMachine machine_;
  std::unique_ptr<sim::SimHost> host_;
  std::string title_ = "Tolvane";
  FileTroubles troubles_;
  Ini ini_;
};

// An empty value and a missing key both return 0 and clear the stale text. The 1500-character
// value comes back cut to 1022 characters, and the count says so.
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

// The count is the length of the text whatever the type. "abc" counts 3 but reads as 0, and 40000
// does not fit 16 bits, so it reads 0 there but 40000 in 32 bits.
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
    // Both targets start at 99, so a read that failed to overwrite them would show.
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

// A file held by another program reads like a missing one, but it is told once and never written
// over in this run, not even once it can be read again: what is in memory lacks its content.
TEST_F(IniTest, AFileThatCannotBeReadIsToldOnceAndNeverWrittenOver) {
  const std::string before = machine_.ReadText(kCommonIni);
  // Reading the common file now fails as if another program held it.
  host_->files.MakeUnreadable(kCommonIni, FileError::InUse);
  std::int16_t value = 99;
  EXPECT_EQ(ini_.ReadIni("Properties", "TvUseSurgeKey", value), 0);
  EXPECT_EQ(value, 0);
  std::string text = "stale";
  ini_.ReadIni("Properties", "TvText", text);
  EXPECT_EQ(text, "");
  // The unreadable mark is kept per file, so the local file stays unmarked.
  EXPECT_TRUE(ini_.CouldNotRead());
  EXPECT_FALSE(ini_.CouldNotRead(kLocalIni));
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text,
            "「C:\\Tolvane\\CommonFiles\\CommonSettings.ini」を読み込めませんでした。\r\n"
            "他のプログラムがファイルを使用中です。\r\n\r\n"
            "内容を失わないよう、今回はこのファイルに書き込みません。"
            "原因を取り除いてから、Tolvaneを再起動して下さい。");
  EXPECT_EQ(Shown()[0].title, "Tolvane");
  EXPECT_EQ(Shown()[0].style, mb::kExclamation);

  // The write is refused while the file is still held and also after the trouble clears, and
  // neither attempt adds a second box.
  EXPECT_FALSE(ini_.WriteIni("Properties", "TvUseSurgeKey", 0));
  host_->files.ClearTroubles();
  EXPECT_FALSE(ini_.WriteIni("Properties", "TvToolBoxAlign", 1));
  EXPECT_EQ(machine_.ReadText(kCommonIni), before);
  EXPECT_EQ(Shown().size(), 1u);
  // The other file goes on as before, and a missing file is no trouble: it is created.
  machine_.WriteText(kLocalIni, "");
  // Writing and then removing the file leaves the local file missing, which reads as 0 and is
  // created by the next write without any message.
  host_->files.Remove(kLocalIni);
  EXPECT_EQ(ini_.ReadIni("System", "TvShowHello", value, kLocalIni), 0);
  EXPECT_TRUE(ini_.WriteIni("System", "TvShowHello", 1, kLocalIni));
  EXPECT_FALSE(ini_.CouldNotRead(kLocalIni));
  EXPECT_EQ(Shown().size(), 1u);
}

// Each case starts its own host and Ini, so the count of shown boxes starts at 0. Two failed
// writes to the common file give one box, while the local file in another folder is still written.
TEST_F(IniTest, AFailedWriteIsToldOncePerFileWithItsReason) {
  struct Case {
    FileError error;
    const char* reason;
  };
  const Case cases[] = {
      {FileError::AccessDenied, "アクセスが拒否されました。"},
      {FileError::ReadOnly, "ファイルまたはディスクが読み取り専用です。"},
      {FileError::DiskFull, "ディスクの空き容量が不足しています。"},
      {FileError::Other, "ディスクまたはネットワークでエラーが発生しました。"},
  };
  for (const Case& c : cases) {
    auto host = machine_.Start();
    std::string title = "Tolvane";
    FileTroubles troubles(host->ui, title);
    Ini ini(host->profile, troubles);
    ini.SetCommonIniPath(kCommonIni);
    // The whole common folder refuses writes with this case's error.
    host->files.MakeUnwritable("C:\\Tolvane\\CommonFiles", c.error);
    EXPECT_FALSE(ini.WriteIni("Properties", "TvToolBoxAlign", 1));
    EXPECT_FALSE(ini.WriteIni("Key1", "A", "_ARC_"));
    EXPECT_TRUE(ini.WriteIni("System", "TvShowHello", 1, kLocalIni));
    ASSERT_EQ(host->ui.Shown().size(), 1u);
    EXPECT_EQ(host->ui.Shown()[0].text,
              "「C:\\Tolvane\\CommonFiles\\CommonSettings.ini」に書き込めませんでした。\r\n" +
                  std::string(c.reason) +
                  "\r\n\r\n変更はファイルに保存されていないため、次回の起動時には失われます。");
  }
  // After every case, the common file still lacks the key that none of the writes could store.
  EXPECT_EQ(machine_.ReadText(kCommonIni).find("TvToolBoxAlign"), std::string::npos);
}

// Only the last run of spaces is stored as underscores, so "A B" and "^C^C" pass through unchanged
// and two trailing blanks become two underscores.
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
  // Only the final run of underscores decodes: in "A_ _" the last one becomes a blank, while the
  // underscore before the blank stays.
  EXPECT_EQ(DecodeTrailingUnderscores("A_ _"), "A_  ");
}

}  // namespace
}  // namespace tolvane
