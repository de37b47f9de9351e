/*
 * Tests LoadSettings, which fills an App's Settings, surge-key table and short-command list from
 * the common and local files. Load writes both files first and then starts a fresh host and App,
 * so one test can load many times over the same machine. Each setting is read from the file its
 * SettingKey names, numbers are held to their ranges with the delivered values as fallbacks, and
 * trailing underscores in commands become blanks.
 */
#include "core/settings.h"

#include <gtest/gtest.h>

#include "common/sim_fixture.h"
#include "core/setting_ranges.h"

namespace tolvane {
namespace {

using testing::kCommonIni;
using testing::kLocalIni;

class LoadSettingsTest : public ::testing::Test {
 protected:
  // The files are written before the host starts, so the new App reads them; each call replaces
  // host_ and app_.
  void Load(const std::string& common, const std::string& local = "") {
    machine_.WriteText(kCommonIni, common);
    machine_.WriteText(kLocalIni, local);
    host_ = machine_.Start();
    app_ = std::make_unique<App>(host_->host, subsystemWindows_);
    app_->LocalIniPath = kLocalIni;
    app_->ini.SetCommonIniPath(kCommonIni);
    LoadSettings(*app_);
  }

  testing::SimMachine machine_;
  std::unique_ptr<sim::SimHost> host_;
  SubsystemWindows subsystemWindows_;
  std::unique_ptr<App> app_;
};

// The CAD path and the font size come from the local file even though the common file also holds
// them. An empty TvUseMouseGesture reads as 0, and the batch name survives the CP932 round trip.
TEST_F(LoadSettingsTest, ReadsEachKeyFromItsFileAndDecodesCommands) {
  Load(
      "[Properties]\r\n"
      "TvUseSurgeKey=1\r\n"
      "TvUseMouseGesture=\r\n"
      "TvMouseGestureTime=700\r\n"
      "TvSearchAcadInterval=1000\r\n"
      "TvActDragLeftUp=_U_\r\n"
      "TvKeyClickCtrl=ZOOM W__\r\n"
      "TvToolBoxFontSize=99\r\n"
      "TvAcadExePath=C:\\wrong.exe\r\n"
      "TvLastUsedBatch=印刷.TXT\r\n",
      "[Properties]\r\n"
      "TvAcadExePath=C:\\CAD\\acad.exe\r\n"
      "TvEditorPath=C:\\Editor\\edit.exe\r\n"
      "TvToolBoxFontSize=11\r\n");
  const Settings& s = app_->settings;
  EXPECT_EQ(s.TvUseSurgeKey, 1);
  EXPECT_EQ(s.TvUseMouseGesture, 0);
  EXPECT_EQ(s.TvMouseGestureTime, 700);
  EXPECT_EQ(s.TvSearchAcadInterval, 1000);
  EXPECT_EQ(s.TvActDragLeftUp, "_U ");
  EXPECT_EQ(s.TvKeyClickCtrl, "ZOOM W  ");
  EXPECT_EQ(s.TvAcadExePath, "C:\\CAD\\acad.exe");
  EXPECT_EQ(s.TvEditorPath, "C:\\Editor\\edit.exe");
  EXPECT_EQ(s.TvToolBoxFontSize, 11);
  EXPECT_EQ(s.TvLastUsedBatch, "印刷.TXT");
}

// Rows 0 to 9 are digits and 10 to 35 letters (A at 10, D at 13, E at 14, Z at 35). The column is
// the section number less one, and only [Key1] has its digit rows read.
TEST_F(LoadSettingsTest, FillsTheSurgeKeyTableByStateWithDigitsOnlyInStateOne) {
  Load(
      "[Key1]\r\n0=ZOOM E_\r\n9=QSAVE_\r\nA=ARC_\r\nZ=ZOOM_\r\n"
      "[Key2]\r\n9=NEVER_\r\nA=ALL_\r\n"
      "[Key3]\r\nE=END_\r\n"
      "[Key4]\r\nD=DIMLINEAR_\r\n");
  const SurgeKeyTable& keys = app_->surgeKeys;
  EXPECT_EQ(keys[0][0], "ZOOM E ");
  EXPECT_EQ(keys[9][0], "QSAVE ");
  EXPECT_EQ(keys[9][1], "");  // "9" of Key2 is never read
  EXPECT_EQ(keys[10][0], "ARC ");
  EXPECT_EQ(keys[10][1], "ALL ");
  EXPECT_EQ(keys[35][0], "ZOOM ");
  EXPECT_EQ(keys[14][2], "END ");
  EXPECT_EQ(keys[13][3], "DIMLINEAR ");
}

// Numbering stops at the first missing row, so 04 is never reached after 02. The full-width bar
// inside the command is read as "|", which keeps it from splitting the row.
TEST_F(LoadSettingsTest, ShortCommandsStopAtTheFirstGap) {
  Load(
      "[ShortCmd]\r\n"
      "01=L|LINE_|線分\r\n"
      "02=Q|$CASE(\"はい｜いいえ\")|選ぶ\r\n"
      "04=C|CIRCLE_|円\r\n");
  ASSERT_EQ(app_->shortCommands.size(), 2u);
  EXPECT_EQ(app_->shortCommands[0].ShortKey, "L");
  EXPECT_EQ(app_->shortCommands[0].Command, "LINE ");
  EXPECT_EQ(app_->shortCommands[0].Description, "線分");
  EXPECT_EQ(app_->shortCommands[1].Command, "$CASE(\"はい|いいえ\")");
}

// The empty row 02 ends the list. A row with one field keeps that field as ShortKey and leaves
// Command empty.
TEST_F(LoadSettingsTest, AnEmptyRowEndsTheListAndShortRowsKeepTheirFields) {
  Load("[ShortCmd]\r\n01=L\r\n02=\r\n03=C|CIRCLE|円\r\n");
  ASSERT_EQ(app_->shortCommands.size(), 1u);
  EXPECT_EQ(app_->shortCommands[0].ShortKey, "L");
  EXPECT_EQ(app_->shortCommands[0].Command, "");
}

// Both paths lie in a folder that does not exist, so nothing is read and every switch and table
// keeps its empty default.
TEST_F(LoadSettingsTest, MissingFilesLeaveSwitchesOffAndTablesEmpty) {
  host_ = machine_.Start();
  app_ = std::make_unique<App>(host_->host, subsystemWindows_);
  app_->LocalIniPath = "C:\\Nowhere\\LocalSettings.ini";
  app_->ini.SetCommonIniPath("C:\\Nowhere\\CommonSettings.ini");
  LoadSettings(*app_);
  EXPECT_EQ(app_->settings.TvUseSurgeKey, 0);
  EXPECT_TRUE(app_->shortCommands.empty());
  EXPECT_EQ(app_->surgeKeys[10][0], "");
}

struct RangeCase {
  const char* stored;  // nullptr: the key is missing
  std::int32_t read;   // -1: the delivered value
};

// However the file was edited, every number lands in its range: the CAD search keeps running, a
// key release is no click and jitter no gesture.
TEST_F(LoadSettingsTest, EveryNumberIsReadIntoItsRangeOrTakesTheDeliveredValue) {
  // Text with letters, an exponent, a hex prefix or a value beyond 32 bits falls back to the
  // delivered value. Surrounding blanks are ignored and a fraction is cut, so " 10 " and "10.4"
  // both read 10, and then the range check applies.
  const RangeCase cases[] = {
      {nullptr, -1}, {"", -1},     {"0", 0},      {"-1", -1},   {"abc", -1}, {"12abc", -1},
      {"1e3", -1},   {"&H10", -1}, {"99999999999999999999", -1}, {"2147483648", -1},
      {" 10 ", 10},  {"10.4", 10}, {"32767", 32767},            {"1000", 1000},
  };
  for (const SettingRange& range : kSettingRanges) {
    for (const RangeCase& each : cases) {
      SCOPED_TRACE(std::string(range.key) + "=" + (each.stored ? each.stored : "(missing)"));
      std::string line = each.stored ? std::string(range.key) + "=" + each.stored + "\r\n" : "";
      std::string properties = "[Properties]\r\n" + line;
      // The same line goes into both files, so the key is found whichever file it belongs to.
      Load(properties, properties);
      // Because -1 also marks "expect the delivered value", a stored "-1" always expects the
      // fallback; any other number outside its range does too.
      std::int32_t expected = each.read == -1 || !WithinRange(range, each.read) ? range.delivered
                                                                                : each.read;
      EXPECT_EQ(NumberSetting(app_->settings, range.key), expected);
    }
  }
}

// An out-of-range font size reads as 0 (automatic) rather than as a delivered value: 6, 13 and -9
// all give 0.
TEST_F(LoadSettingsTest, TheToolBoxFontSizeIsAutomaticOrOneTheTrayOffers) {
  for (const auto& [stored, read] : std::vector<std::pair<const char*, std::int32_t>>{
           {"0", 0}, {"7", 7}, {"12", 12}, {"6", 0}, {"13", 0}, {"-9", 0}}) {
    Load("", std::string("[Properties]\r\nTvToolBoxFontSize=") + stored + "\r\n");
    EXPECT_EQ(app_->settings.TvToolBoxFontSize, read) << stored;
  }
}

}  // namespace
}  // namespace tolvane
