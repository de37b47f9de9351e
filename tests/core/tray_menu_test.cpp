/*
 * Tests the tray menu: the bands built at start, which tray mouse messages pop the main band, and
 * what OnMainToolClick does for each tool. A CadScenario starts the program with DialogParts
 * standing in for the other windows. That lets tests see which dialogs opened, whether DialogBusy
 * was set while they ran and that it is cleared again even when one throws. Settings changed from
 * the menu are checked both in memory and in the file each belongs to.
 */
#include "core/tray_menu.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/cad_scenario.h"
#include "core/tool_click.h"

namespace tolvane {
namespace {

class DialogParts : public SubsystemWindows {
 public:
  std::vector<std::string> calls;
  // Holds the DialogBusy value seen from inside the last dialog that records it.
  bool busyDuringDialog = false;
  bool failing = false;
  void OpenSurgeKeyEditor(App&) override {
    // Throws on demand to show that DialogBusy is cleared when a dialog fails.
    if (failing) throw std::runtime_error("the window could not be made");
  }
  void OpenShortCmdEditor(App& app) override {
    busyDuringDialog = app.DialogBusy;
    calls.push_back("ShortCmd");
  }
  void OpenProperties(App&, int tab) override { calls.push_back("Properties " + std::to_string(tab)); }
  bool OpenBatch(App& app) override {
    busyDuringDialog = app.DialogBusy;
    calls.push_back("Batch");
    return true;
  }
  void ShowToolBox(App&) override { calls.push_back("ShowToolBox"); }
  void ApplyToolBoxFont(App&) override { calls.push_back("ApplyToolBoxFont"); }
};

class TrayMenuTest : public ::testing::Test {
 protected:
  // parts_ is declared before scenario_, so it exists when the scenario takes it.
  TrayMenuTest() : scenario_(parts_) {
    // The files start with right alignment, the tool box hidden, option detection on, font size 9
    // and the first-run mark set, so no greeting interrupts the tests.
    scenario_.Machine().WriteText(testing::kCommonIni,
                                  "[Properties]\r\nTvSearchAcadInterval=1000\r\nTvToolBoxAlign=1\r\n"
                                  "TvShowToolBox=0\r\nTvDetectCommandOption=1\r\n");
    scenario_.Machine().WriteText(testing::kLocalIni,
                                  std::string("[System]\r\nTvShowHello=1\r\n[Properties]\r\n"
                                              "TvToolBoxFontSize=9\r\n") + testing::kKeyMapRows);
    scenario_.StartProgram();
  }
  App& Program() { return scenario_.Program(); }
  Band& TrayBand(const char* name) { return Program().actMain.GetBand(name); }
  // Finds the tool by name in the named band and clicks it as the menu would.
  void Click(const char* band, const char* tool) {
    OnMainToolClick(Program(), *TrayBand(band).FindTool(tool));
  }

  DialogParts parts_;
  testing::CadScenario scenario_;
};

// The checks mirror the loaded values: size 9 marks FontSize09, and alignment 1 marks AlignRight.
TEST_F(TrayMenuTest, TheBandsCarryTheirToolsAndTheSettingsChecks) {
  EXPECT_EQ(TrayBand("PopTray").FindTool("Quit")->caption, "Tolvane終了");
  EXPECT_EQ(TrayBand("PopTray").FindTool("ToolBox")->subBand, "PopToolBox");
  EXPECT_EQ(TrayBand("PopToolBox").FindTool("FontSize")->subBand, "PopFontSize");
  EXPECT_FALSE(TrayBand("PopTray").Checked("ShowToolBox"));
  EXPECT_TRUE(TrayBand("PopToolBox").Checked("DetectCommandOption"));
  EXPECT_TRUE(TrayBand("PopFontSize").Checked("FontSize09"));
  EXPECT_FALSE(TrayBand("PopFontSize").Checked("FontSize00"));
  EXPECT_TRUE(TrayBand("PopAlign").Checked("AlignRight"));
  EXPECT_FALSE(TrayBand("PopAlign").Checked("AlignLeft"));
}

// Messages 514, 515 and 517 pop nothing, while 516 and 513 each pop PopTray. With DialogBusy set,
// a further 513 pops nothing. Each Run(1) lets the scheduler deliver the message.
TEST_F(TrayMenuTest, OnlyALeftOrRightPressOpensTheMenuAndNotWhileADialogIsOpen) {
  sim::SimTray& tray = scenario_.Sim().tray;
  for (std::uint32_t message : {514u, 515u, 517u}) tray.DeliverMouseMessage(message);
  scenario_.Run(1);
  EXPECT_TRUE(scenario_.Sim().ui.PoppedBands().empty());
  tray.DeliverMouseMessage(516);
  scenario_.Run(1);
  tray.DeliverMouseMessage(513);
  scenario_.Run(1);
  EXPECT_EQ(scenario_.Sim().ui.PoppedBands(), (std::vector<std::string>{"PopTray", "PopTray"}));
  Program().DialogBusy = true;
  tray.DeliverMouseMessage(513);
  scenario_.Run(1);
  EXPECT_EQ(scenario_.Sim().ui.PoppedBands().size(), 2u);
}

// Three clicks give two ApplyToolBoxFont calls. The font size is written to the local file and the
// alignment to the common file, which are the files these keys were loaded from.
TEST_F(TrayMenuTest, FontSizeAndAlignmentMoveTheirMarksAndAreWritten) {
  Click("PopFontSize", "FontSize09");
  EXPECT_TRUE(TrayBand("PopFontSize").Checked("FontSize09"));
  Click("PopFontSize", "FontSize11");
  EXPECT_FALSE(TrayBand("PopFontSize").Checked("FontSize09"));
  EXPECT_TRUE(TrayBand("PopFontSize").Checked("FontSize11"));
  EXPECT_EQ(Program().settings.TvToolBoxFontSize, 11);
  EXPECT_NE(scenario_.Machine().ReadText(testing::kLocalIni).find("TvToolBoxFontSize=11"),
            std::string::npos);
  Click("PopAlign", "AlignLeft");
  EXPECT_TRUE(TrayBand("PopAlign").Checked("AlignLeft"));
  EXPECT_NE(scenario_.Machine().ReadText(testing::kCommonIni).find("TvToolBoxAlign=0"),
            std::string::npos);
  EXPECT_EQ(parts_.calls, (std::vector<std::string>{"ApplyToolBoxFont", "ApplyToolBoxFont"}));
}

// With no CAD found, the toggle changes only the setting, its check and the file, and no tool box
// is shown.
TEST_F(TrayMenuTest, ShowToolBoxWithoutACadTurnsTheSettingOnOnly) {
  Click("PopTray", "ShowToolBox");
  EXPECT_EQ(Program().settings.TvShowToolBox, 1);
  EXPECT_TRUE(TrayBand("PopTray").Checked("ShowToolBox"));
  EXPECT_TRUE(parts_.calls.empty());
  Click("PopTray", "ShowToolBox");
  EXPECT_EQ(Program().settings.TvShowToolBox, 0);
  EXPECT_NE(scenario_.Machine().ReadText(testing::kCommonIni).find("TvShowToolBox=0"),
            std::string::npos);
  Click("PopToolBox", "DetectCommandOption");
  EXPECT_EQ(Program().settings.TvDetectCommandOption, 0);
  EXPECT_FALSE(TrayBand("PopToolBox").Checked("DetectCommandOption"));
}

// ShortCmd runs with DialogBusy set, which is cleared afterwards. Batch without a CAD path shows
// one box and opens Properties on tab 3, and once a path is set Batch itself runs.
TEST_F(TrayMenuTest, DialogsRunWithTheProgramQuiet) {
  Click("PopTray", "ShortCmd");
  EXPECT_TRUE(parts_.busyDuringDialog);
  EXPECT_FALSE(Program().DialogBusy);
  Click("PopTray", "Batch");  // no CAD executable known
  ASSERT_EQ(scenario_.Sim().ui.Shown().size(), 1u);
  EXPECT_EQ(scenario_.Sim().ui.Shown()[0].text,
            "AutoCAD実行ファイルへのパスが設定されていません。\r\n"
            "設定画面を表示しますのでパスを入力後、再操作して下さい。");
  EXPECT_EQ(parts_.calls, (std::vector<std::string>{"ShortCmd", "Properties 3"}));
  Program().settings.TvAcadExePath = "C:\\CAD\\acad.exe";
  Click("PopTray", "Batch");
  EXPECT_EQ(parts_.calls.back(), "Batch");
  EXPECT_FALSE(Program().DialogBusy);

  // A dialog that fails leaves the program listening again, not quiet for good.
  parts_.failing = true;
  EXPECT_THROW(Click("PopTray", "SurgeKey"), std::runtime_error);
  EXPECT_FALSE(Program().DialogBusy);
}

// The CAD scenario is started first so the version box can include the component's version. Help
// opens the help file path wrapped in quotes, and Quit ends the process.
TEST_F(TrayMenuTest, VersionHelpAndQuit) {
  scenario_.StartCad();
  scenario_.Run(1);
  Click("PopTray", "Version");
  const sim::ShownBox& shown = scenario_.Sim().ui.Shown().back();
  // The project's version, as the build names it.
  EXPECT_EQ(shown.text, "Tolvane " TOLVANE_PROJECT_VERSION "\r\nHalyard 3.1.1");
  EXPECT_EQ(shown.style, 64);
  EXPECT_EQ(shown.title, "バージョン表示");
  scenario_.Machine().WriteText("C:\\Tolvane\\Tolvane.chm", "");
  Click("PopTray", "Help");
  EXPECT_EQ(scenario_.Sim().shell.Requests().back().file, "\"C:\\Tolvane\\Tolvane.chm\"");
  EXPECT_EQ(scenario_.Sim().shell.Requests().back().showCommand, 3);
  Click("PopTray", "Quit");
  EXPECT_TRUE(scenario_.Sim().process.Ended());
}

}  // namespace
}  // namespace tolvane
