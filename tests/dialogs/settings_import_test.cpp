#include "dialogs/settings_import.h"

#include <gtest/gtest.h>

#include "common/cad_scenario.h"
#include "dialogs/fake_dialog_views.h"
#include "tables/command_tables.h"

namespace tolvane {
namespace {

using testing::kCommonIni;

TEST(ConvertOldCommandTest, TheOldEnterConventionBecomesTheCurrentOne) {
  struct Case {
    const char* old;
    const char* converted;
  };
  const Case cases[] = {
      {"LINE", "LINE_"},      // Enter was sent after it, and still is
      {"LINE_", "LINE"},      // no Enter after it
      {"_LINE__", "_LINE_"},  // only the last "_" said so
      {"^C^C", "^C^C"},       // ends in a control character
      {"ZOOM W^M", "ZOOM W^M"},
      {"^", "^_"},
      {"$M=$(getvar,clayer)", ""},  // DIESEL is not imported
      {"!pt", ""},
      {"", ""},
      {"線分", "線分_"},
      {"'ZOOM", "'ZOOM_"},
  };
  for (const Case& c : cases) EXPECT_EQ(ConvertOldCommand(c.old), c.converted) << c.old;
}

// An old settings file beside the program, with rows in each table and a gap in the short
// commands; the shared file with tables of its own.
class SettingsImportTest : public ::testing::Test {
 protected:
  static constexpr char kOldFile[] = "C:\\Old\\Tolvane.ini";

  SettingsImportTest() {
    scenario_.StartProgram();
    scenario_.Sim().files.CreateFolder("C:\\Old");
    scenario_.Machine().WriteText(kOldFile,
                                  "[System]\r\nTvMenuLoaded=1\r\n"
                                  "[Key1]\r\n1=ZOOM E\r\nL=LINE\r\n"
                                  "[Key2]\r\nM=MOVE _\r\n"
                                  "[Key3]\r\nE=$M=$(getvar,lastpoint)\r\nZ=ZOOM W_\r\n"
                                  "[ShortCmd]\r\n01=L|LINE|線分\r\n03=CC|CIRCLE_|円\r\n04=M\r\n"
                                  "[InCommand]\r\n01=0|移動|MOVE\r\n02=1|キャンセル|^C^C\r\n");
    scenario_.Machine().WriteText(
        kCommonIni,
        "[Properties]\r\nTvSearchAcadInterval=1000\r\n"
        "[Key1]\r\nA=_ARC_\r\nL=_PLINE_\r\n[Key4]\r\nD=_DIMLINEAR_\r\n"
        "[ShortCmd]\r\n01=A|_ARC_|円弧\r\n02=C|_COPY_|複写\r\n03=E|_ERASE_|削除\r\n"
        "[InCommand]\r\n01=0|線分|_LINE_\r\n02=0|円|_CIRCLE_\r\n03=1|移動|_MOVE_\r\n");
  }

  App& Program() { return scenario_.Program(); }
  const std::vector<sim::ShownBox>& Shown() { return scenario_.Sim().ui.Shown(); }
  // The shared file's value, as it is stored.
  std::string Stored(const std::string& section, const std::string& key) {
    std::string value;
    Program().ini.ReadIni(section, key, value);
    return value;
  }
  // Whether the key is in the shared file at all, empty or not.
  bool StoredKey(const std::string& section, const std::string& key) {
    return Program().host.profile.GetString(section, key, "?", 10, kCommonIni).text != "?";
  }
  void Import(ImportChoice choice) {
    view_.files = {kOldFile};
    view_.tables = choice;
    ImportOldSettings(Program(), view_);
  }

  testing::CadScenario scenario_;
  testing::FakePropertiesView view_;
};

TEST_F(SettingsImportTest, AsksForTheOldFileByItsName) {
  ImportOldSettings(Program(), view_);
  ASSERT_EQ(view_.fileRequests.size(), 1u);
  const FileRequest& request = view_.fileRequests[0];
  EXPECT_EQ(request.title, "設定ファイルを選択");
  EXPECT_EQ(request.filter, "Tolvane設定ファイル(Tolvane.ini)|*.ini");
  EXPECT_EQ(request.initialName, "Tolvane");
  EXPECT_TRUE(request.mustExist);
  // Cancelled: nothing further.
  EXPECT_EQ(view_.calls, (std::vector<std::string>{"ChooseFile"}));
  EXPECT_TRUE(Shown().empty());
}

TEST_F(SettingsImportTest, EveryTableConvertedOverwritesTheSharedOnesIncludingItsGaps) {
  Import({true, true, true});
  // Surge keys: every key of every state, those the old file lacks emptied.
  EXPECT_EQ(Stored("Key1", "1"), "ZOOM E_");
  EXPECT_EQ(Stored("Key1", "L"), "LINE_");
  EXPECT_EQ(Stored("Key1", "A"), "");
  EXPECT_TRUE(StoredKey("Key1", "A"));
  // Its blank, once Enter, kept as the file keeps a trailing blank.
  EXPECT_EQ(Stored("Key2", "M"), "MOVE_");
  EXPECT_EQ(Stored("Key3", "E"), "");
  EXPECT_EQ(Stored("Key3", "Z"), "ZOOM W");
  EXPECT_EQ(Stored("Key4", "D"), "");
  EXPECT_TRUE(StoredKey("Key4", "Z"));
  EXPECT_FALSE(StoredKey("Key2", "5"));
  // Short commands: all 99 rows, the old gap "02" overwriting the current row.
  EXPECT_EQ(Stored("ShortCmd", "01"), "L|LINE_|線分");
  EXPECT_EQ(Stored("ShortCmd", "02"), "");
  EXPECT_EQ(Stored("ShortCmd", "03"), "CC|CIRCLE|円");
  // A row with its fields missing keeps them empty.
  EXPECT_EQ(Stored("ShortCmd", "04"), "M||");
  EXPECT_TRUE(StoredKey("ShortCmd", "99"));
  EXPECT_EQ(LoadShortCommands(Program().ini).size(), 1u);
  // The popup menu: its third field is the command.
  EXPECT_EQ(Stored("InCommand", "01"), "0|移動|MOVE_");
  EXPECT_EQ(Stored("InCommand", "02"), "1|キャンセル|^C^C");
  EXPECT_EQ(Stored("InCommand", "03"), "");
  EXPECT_TRUE(StoredKey("InCommand", "99"));

  EXPECT_EQ(view_.calls, (std::vector<std::string>{"ChooseFile", "ChooseTables"}));
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text,
            "設定ファイルのインポートは正常に終了しました。\r\nTolvaneを再起動して下さい。");
  EXPECT_EQ(Shown()[0].style, mb::kInformation);
  EXPECT_EQ(Shown()[0].title, Program().AppTitle);
  EXPECT_FALSE(scenario_.Sim().ui.BusyPointer());
  // The tables in memory follow the file, so an editor opened before the restart numbers its
  // rows from the imported ones.
  EXPECT_EQ(Program().shortCommands.size(), 1u);
  EXPECT_EQ(Program().surgeKeys[21][0], "LINE ");
  // The command box lists the imported table: its only entry runs LINE, not the old first row.
  const auto& items = scenario_.CommandBox().items;
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].text, "L 線分");
  EXPECT_EQ(Program().shortCommands[items[0].entry - 1].Command, "LINE ");
}

TEST_F(SettingsImportTest, OnlyTheChosenTablesAreWritten) {
  Import({false, false, true});
  EXPECT_EQ(Stored("InCommand", "01"), "0|移動|MOVE_");
  EXPECT_EQ(Stored("Key1", "L"), "_PLINE_");
  EXPECT_FALSE(StoredKey("Key1", "Z"));
  EXPECT_EQ(Stored("ShortCmd", "02"), "C|_COPY_|複写");
  EXPECT_FALSE(StoredKey("ShortCmd", "04"));
}

TEST_F(SettingsImportTest, AFileWithoutTheOldMarkIsRefusedEvenWithTables) {
  const std::string before = scenario_.Machine().ReadText(kCommonIni);
  scenario_.Machine().WriteText(kOldFile, "[Key1]\r\nL=LINE\r\n[ShortCmd]\r\n01=L|LINE|線分\r\n");
  Import({true, true, true});
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "Tolvane旧設定ファイルではありません。");
  EXPECT_EQ(Shown()[0].style, mb::kExclamation);
  EXPECT_EQ(view_.calls, (std::vector<std::string>{"ChooseFile"}));
  EXPECT_EQ(scenario_.Machine().ReadText(kCommonIni), before);
}

TEST_F(SettingsImportTest, CancellingTheTablesWritesNothing) {
  const std::string before = scenario_.Machine().ReadText(kCommonIni);
  view_.files = {kOldFile};
  ImportOldSettings(Program(), view_);
  EXPECT_EQ(view_.calls, (std::vector<std::string>{"ChooseFile", "ChooseTables"}));
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(scenario_.Machine().ReadText(kCommonIni), before);
}

TEST_F(SettingsImportTest, TheImportDialogAsksForAtLeastOneTable) {
  EXPECT_FALSE(AcceptImportChoice(Program(), {}));
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "少なくとも1つの項目は選択して下さい。");
  EXPECT_EQ(Shown()[0].title, Program().AppTitle);
  for (ImportChoice one : {ImportChoice{true, false, false}, ImportChoice{false, true, false},
                           ImportChoice{false, false, true}}) {
    EXPECT_TRUE(AcceptImportChoice(Program(), one));
  }
  EXPECT_EQ(Shown().size(), 1u);
}

// The failed write is told with the file and its reason, and the import does not end as normal.
TEST_F(SettingsImportTest, ASharedFileThatCannotBeWrittenIsNotReportedAsImported) {
  const std::string before = scenario_.Machine().ReadText(kCommonIni);
  scenario_.Sim().files.MakeUnwritable(kCommonIni, FileError::ReadOnly);
  Import({false, true, false});
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_EQ(Shown()[0].text,
            "「C:\\Tolvane\\CommonFiles\\CommonSettings.ini」に書き込めませんでした。\r\n"
            "ファイルまたはディスクが読み取り専用です。\r\n\r\n"
            "変更はファイルに保存されていないため、次回の起動時には失われます。");
  EXPECT_EQ(Shown()[1].text,
            "設定ファイルに書き込めませんでした。\r\n"
            "設定ファイルが読み取り専用になっていないか確認して下さい。");
  EXPECT_EQ(Shown()[1].style, mb::kExclamation);
  EXPECT_EQ(scenario_.Machine().ReadText(kCommonIni), before);
}

// An old file another program holds is not one without the mark, and nothing is written from
// it; once it can be read, the import goes through.
TEST_F(SettingsImportTest, AnOldFileThatCannotBeReadIsToldAsSuchEveryTime) {
  const std::string before = scenario_.Machine().ReadText(kCommonIni);
  scenario_.Sim().files.MakeUnreadable(kOldFile, FileError::InUse);
  const std::string told =
      "「C:\\Old\\Tolvane.ini」を読み込めませんでした。\r\n他のプログラムがファイルを使用中です。";
  for (int attempt = 1; attempt <= 2; ++attempt) {
    Import({true, true, true});
    ASSERT_EQ(Shown().size(), static_cast<size_t>(attempt));
    EXPECT_EQ(Shown().back().text, told);
  }
  EXPECT_EQ(view_.calls, (std::vector<std::string>{"ChooseFile", "ChooseFile"}));
  EXPECT_EQ(scenario_.Machine().ReadText(kCommonIni), before);

  scenario_.Sim().files.ClearTroubles();
  Import({true, false, false});
  EXPECT_EQ(Shown().back().text,
            "設定ファイルのインポートは正常に終了しました。\r\nTolvaneを再起動して下さい。");
  EXPECT_EQ(Stored("Key1", "L"), "LINE_");
}

}  // namespace
}  // namespace tolvane
