/*
 * Checks how files and web addresses are handed to the system. ShellOpenFile starts the editor
 * named in the local settings when a script is to be edited, and otherwise asks the shell. It
 * falls back from edit to open, and from a failed editor start to the shell. GetShortPath,
 * FindCadExecutable and OpenUrl are checked on their own. Each test builds the app on a simulated
 * machine with the local settings path and a temporary folder set.
 */
#include "macro/shell_runner.h"

#include <gtest/gtest.h>

#include "common/sim_fixture.h"

namespace tolvane {
namespace {

using testing::kLocalIni;

class ShellRunnerTest : public ::testing::Test {
 protected:
  // The three files exist so that paths to them resolve. The temporary folder also receives
  // FindCadExecutable's probe file.
  ShellRunnerTest() : sim_(machine_.Start()), app_(sim_->host, subsystemWindows_) {
    app_.LocalIniPath = kLocalIni;
    app_.TempFolder = "C:\\Tolvane\\";
    machine_.WriteText("C:\\Tolvane\\Script.vbs", "");
    machine_.WriteText("C:\\Tolvane\\Notes.txt", "");
    machine_.WriteText("C:\\Tolvane\\edit.exe", "");
  }

  void ConfigureEditor() {
    // The editor path is quoted in the file, yet the started command line quotes it only once.
    machine_.WriteText(kLocalIni, "[Properties]\r\nTvEditorPath=\"C:\\Tolvane\\edit.exe\"\r\n");
  }

  testing::SimMachine machine_;
  std::unique_ptr<sim::SimHost> sim_;
  SubsystemWindows subsystemWindows_;
  App app_;
};

TEST_F(ShellRunnerTest, AScriptToEditGoesToTheConfiguredEditor) {
  ConfigureEditor();
  // The verb matches in any case, here Edit. The editor gets both paths quoted, and the shell gets
  // no request.
  ShellOpenFile(app_, "C:\\Tolvane\\Script.vbs", kShowNormal, "Edit");
  EXPECT_EQ(sim_->shell.Started(),
            std::vector<std::string>{"\"C:\\Tolvane\\edit.exe\" \"C:\\Tolvane\\Script.vbs\""});
  EXPECT_TRUE(sim_->shell.Requests().empty());
}

// On a volume without short names the paths keep their blanks; quoted, each stays one argument.
TEST_F(ShellRunnerTest, TheEditorsCommandLineQuotesBothPaths) {
  sim_->files.CreateFolder("C:\\Tolvane\\My Editor");
  sim_->files.CreateFolder("C:\\Tolvane\\My Scripts");
  machine_.WriteText("C:\\Tolvane\\My Editor\\edit.exe", "");
  machine_.WriteText("C:\\Tolvane\\My Scripts\\Draw lines.vbs", "");
  machine_.WriteText(kLocalIni,
                     "[Properties]\r\nTvEditorPath=C:\\Tolvane\\My Editor\\edit.exe\r\n");
  // The editor path in the file has blanks and no quotes; both paths are quoted when the editor
  // starts.
  ShellOpenFile(app_, "C:\\Tolvane\\My Scripts\\Draw lines.vbs", kShowNormal, "edit");
  EXPECT_EQ(sim_->shell.Started(),
            std::vector<std::string>{"\"C:\\Tolvane\\My Editor\\edit.exe\" "
                                     "\"C:\\Tolvane\\My Scripts\\Draw lines.vbs\""});
}

TEST_F(ShellRunnerTest, OtherFilesAndVerbsUseTheShell) {
  ConfigureEditor();
  // Only a script to edit goes to the editor; a text file to edit and a script to open both go
  // through the shell.
  ShellOpenFile(app_, "C:\\Tolvane\\Notes.txt", kShowMaximized, "edit");
  ShellOpenFile(app_, "C:\\Tolvane\\Script.vbs", kShowNormal, "open");
  EXPECT_TRUE(sim_->shell.Started().empty());
  ASSERT_EQ(sim_->shell.Requests().size(), 2u);
  EXPECT_EQ(sim_->shell.Requests()[0].verb, "edit");
  EXPECT_EQ(sim_->shell.Requests()[0].file, "\"C:\\Tolvane\\Notes.txt\"");
  // The show command is passed on, and the desktop window owns the request.
  EXPECT_EQ(sim_->shell.Requests()[0].showCommand, kShowMaximized);
  EXPECT_EQ(sim_->shell.Requests()[0].owner, sim::SimShell::kDesktopWindow);
  EXPECT_EQ(sim_->shell.Requests()[1].verb, "open");
}

TEST_F(ShellRunnerTest, EditFallsBackToOpenWhenNothingIsAssociated) {
  // 31 is set as the edit verb's result. With no editor configured, a second request then opens
  // the file.
  sim_->shell.SetVerbResult("edit", 31);
  ShellOpenFile(app_, "C:\\Tolvane\\Script.vbs", kShowNormal, "edit");
  ASSERT_EQ(sim_->shell.Requests().size(), 2u);
  EXPECT_EQ(sim_->shell.Requests()[1].verb, "open");
}

TEST_F(ShellRunnerTest, AFailedEditorStartFallsBackToTheShell) {
  ConfigureEditor();
  // The editor cannot start, so the script goes to the shell, still with the edit verb.
  sim_->shell.SetStartSucceeds(false);
  ShellOpenFile(app_, "C:\\Tolvane\\Script.vbs", kShowNormal, "edit");
  ASSERT_EQ(sim_->shell.Requests().size(), 1u);
  EXPECT_EQ(sim_->shell.Requests()[0].verb, "edit");
}

TEST_F(ShellRunnerTest, QuotesAreRemovedAndMissingPathsBecomeEmpty) {
  EXPECT_EQ(GetShortPath(sim_->shell, "\"C:\\Tolvane\\Notes.txt\""), "C:\\Tolvane\\Notes.txt");
  // A path to a missing file gives an empty result.
  EXPECT_EQ(GetShortPath(sim_->shell, "C:\\Tolvane\\Missing.txt"), "");
  ShellOpenFile(app_, "C:\\Tolvane\\Missing.txt", kShowNormal, "open");
  // The missing file reaches the shell as a pair of quotes around nothing.
  EXPECT_EQ(sim_->shell.Requests()[0].file, "\"\"");
}

TEST_F(ShellRunnerTest, FindsTheDrawingProgramThroughAProbeFile) {
  // With no program registered the result is empty, but the probe drawing is left in the temporary
  // folder.
  EXPECT_EQ(FindCadExecutable(app_), "");
  EXPECT_TRUE(sim_->files.Exists("C:\\Tolvane\\FindExecutable.dwg"));
  sim_->shell.SetDrawingProgram("C:\\CAD\\acad.exe");
  EXPECT_EQ(FindCadExecutable(app_), "C:\\CAD\\acad.exe");
}

TEST_F(ShellRunnerTest, UrlsOpenWithoutOwner) {
  // A web address goes unquoted, with owner 0 rather than the desktop window.
  OpenUrl(sim_->shell, "https://example.invalid/");
  ASSERT_EQ(sim_->shell.Requests().size(), 1u);
  EXPECT_EQ(sim_->shell.Requests()[0].owner, 0u);
  EXPECT_EQ(sim_->shell.Requests()[0].file, "https://example.invalid/");
}

}  // namespace
}  // namespace tolvane
