// The settings files delivered beside the executable must give a working program as they are.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/text.h"
#include "common/sim_fixture.h"
#include "core/setting_ranges.h"
#include "core/settings.h"

namespace tolvane {
namespace {

using testing::kCommonIni;
using testing::kLocalIni;

// Copies the delivered files from disk into the simulated machine's two settings paths and loads
// them, so every test sees the program as it would start on first install.
class DeliveredFilesTest : public ::testing::Test {
 protected:
  // The members are built in declaration order: machine_ before sim_, which starts on it, and sim_
  // and subsystemWindows_ before app_, which takes both.
  DeliveredFilesTest() : sim_(machine_.Start()), app_(sim_->host, subsystemWindows_) {
    // The folder of the delivered files comes from a macro the build defines.
    const std::filesystem::path dist = TOLVANE_DIST_DIR;
    sim_->files.WriteBytes(kLocalIni, Read(dist / "LocalFiles" / "LocalSettings.ini"));
    sim_->files.WriteBytes(kCommonIni, Read(dist / "CommonFiles" / "CommonSettings.ini"));
    app_.LocalIniPath = kLocalIni;
    app_.ini.SetCommonIniPath(kCommonIni);
    LoadSettings(app_);
  }

  // Reads a real disk file by rooting SimFiles at its folder; a missing file gives empty text,
  // which the value checks then catch.
  static std::string Read(const std::filesystem::path& path) {
    sim::SimFiles files(path.parent_path());
    return files.ReadBytes(path.filename().string()).value_or("");
  }

  testing::SimMachine machine_;
  std::unique_ptr<sim::SimHost> sim_;
  SubsystemWindows subsystemWindows_;
  App app_;
};

TEST_F(DeliveredFilesTest, EveryKeyHasAWorkingValueWithinItsLimits) {
  for (const SettingKey& key : kSettingKeys) {
    // Local keys are read from the local file, and the empty name selects the common file.
    const std::string& file = key.file == SettingsFile::Local ? app_.LocalIniPath : "";
    std::string value;
    app_.ini.ReadIni(kPropertiesSection, key.name, value, file);
    // Only these three keys may ship empty: they hold the CAD path, the editor path and the last
    // batch, which each user sets.
    bool mayBeEmpty = std::string(key.name) == "TvAcadExePath" ||
                      std::string(key.name) == "TvEditorPath" ||
                      std::string(key.name) == "TvLastUsedBatch";
    EXPECT_TRUE(mayBeEmpty || !value.empty()) << key.name;
  }
  const Settings& s = app_.settings;
  EXPECT_GT(s.TvSearchAcadInterval, 0);
  EXPECT_LE(s.TvMouseGestureTime, 1000);
  EXPECT_GE(s.TvMouseGestureSensitive, 5);
  EXPECT_GE(s.TvDragGestureSensitive, 10);
  EXPECT_LE(s.TvKeyClickTime, 500);
  // Zero means automatic, and otherwise the size must be one of 7 to 12.
  EXPECT_TRUE(s.TvToolBoxFontSize == 0 || (s.TvToolBoxFontSize >= 7 && s.TvToolBoxFontSize <= 12));
  // The delivered value ends in an underscore in the file, so it must decode back to this trailing
  // blank.
  EXPECT_EQ(s.TvKeyClickShift, "'_ZOOM _E ");
}

// The values a garbled setting falls back to are the delivered ones, and lie in their ranges.
TEST_F(DeliveredFilesTest, TheRangesFallBackToTheDeliveredValues) {
  for (const SettingRange& range : kSettingRanges) {
    // A linear search that keeps the last key of the same name; a range with no key stops the test
    // at once.
    const SettingKey* key = nullptr;
    for (const SettingKey& each : kSettingKeys) {
      if (std::string_view(each.name) == range.key) key = &each;
    }
    ASSERT_NE(key, nullptr) << range.key;
    std::string stored;
    app_.ini.ReadIni(kPropertiesSection, range.key, stored,
                     key->file == SettingsFile::Local ? kLocalIni : "");
    // The file must hold exactly the fallback's decimal text, so the two can never drift apart.
    EXPECT_EQ(stored, std::to_string(range.delivered)) << range.key;
    EXPECT_TRUE(WithinRange(range, range.delivered)) << range.key;
  }
}

TEST_F(DeliveredFilesTest, TablesHaveAStarterSet) {
  EXPECT_EQ(app_.surgeKeys[21][0], "_LINE ");  // "L" while a command is awaited
  EXPECT_GE(app_.shortCommands.size(), 10u);
  std::string popupFirst;
  // ReadIni returns the count of characters read, so a count above 0 proves the row is present.
  EXPECT_GT(app_.ini.ReadIni("InCommand", "01", popupFirst), 0);
  // A popup row carries three fields split by "|".
  EXPECT_EQ(Split(popupFirst, "|").size(), 3u);
  std::string cancel;
  EXPECT_GT(app_.ini.ReadIni("ControlChar", "C", cancel), 0);
}

// The VK rows are plain numbers, while each SC row must hold three fields: two positive codes and
// a non-empty name.
TEST_F(DeliveredFilesTest, TheKeyMapHasEveryLearntKey) {
  std::int32_t zero = 0;
  std::int32_t letterA = 0;
  app_.ini.ReadIni("KeyMap", "VK_0", zero, kLocalIni);
  app_.ini.ReadIni("KeyMap", "VK_A", letterA, kLocalIni);
  EXPECT_EQ(zero, 0x30);
  EXPECT_EQ(letterA, 0x41);
  const char* learnt[] = {"SC_MINUS",       "SC_CARET",        "SC_EN",         "SC_ATMARK",
                          "SC_ADD",         "SC_MULTIPLY",     "SC_COMMA",      "SC_DOT",
                          "SC_DEVIDE",      "SC_UBAR",         "SC_DIVIDE_NUM", "SC_MULTIPLY_NUM",
                          "SC_MINUS_NUM",   "SC_ADD_NUM",      "SC_DOT_NUM"};
  std::vector<std::string> names(std::begin(learnt), std::end(learnt));
  // Appends SC_NUM0 to SC_NUM9, making 25 names to check in all.
  for (int digit = 0; digit <= 9; ++digit) names.push_back("SC_NUM" + std::to_string(digit));
  for (const std::string& name : names) {
    std::string row;
    app_.ini.ReadIni("KeyMap", name, row, kLocalIni);
    std::vector<std::string> fields = Split(row, "|");
    ASSERT_EQ(fields.size(), 3u) << name;
    EXPECT_GT(std::stoi(fields[0]), 0) << name;
    EXPECT_GT(std::stoi(fields[1]), 0) << name;
    EXPECT_FALSE(fields[2].empty()) << name;
  }
}

}  // namespace
}  // namespace tolvane
