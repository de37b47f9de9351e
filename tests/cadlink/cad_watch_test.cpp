/*
 * Drives the program's CAD watch on a simulated machine through CadScenario. The search timer
 * looks for a running CAD and links to its windows and thread. On linking it shows the toolbox
 * through the recording SubsystemWindows, hooks the CAD's thread and hands over from the search
 * timer to the alive timer. Losing the CAD undoes each step and restarts the search. Each test
 * calls Start first, because it writes the settings and starts the program, and time passes only
 * through Run. The Run counts show the first search at 1 ms and then one every 1000 ms. The /q
 * command line, auto-sync and a busy dialog change what a lost CAD does.
 */
#include "cadlink/cad_watch.h"

#include <gtest/gtest.h>

#include "common/cad_scenario.h"

namespace tolvane {
namespace {

// Records in order the toolbox calls made on linking and unlinking, so a test can check each
// happens exactly once.
class RecordingParts : public SubsystemWindows {
 public:
  std::vector<std::string> calls;
  void ShowToolBox(App&) override { calls.push_back("ShowToolBox"); }
  void UnloadToolBox(App&) override { calls.push_back("UnloadToolBox"); }
};

class CadWatchTest : public ::testing::Test {
 protected:
  // The command line reaches the scenario at construction, before the program starts;
  // QuitWithCadTest passes /q this way.
  explicit CadWatchTest(const std::string& commandLine = "")
      : scenario_(parts_, commandLine) {}

  // Sets a 1000 ms search interval and the toolbox shown on linking; a test's extra property rows
  // are appended to the same [Properties] section.
  void Start(const std::string& properties = "") {
    scenario_.Machine().WriteText(
        testing::kCommonIni,
        "[Properties]\r\nTvSearchAcadInterval=1000\r\nTvShowToolBox=1\r\n" + properties);
    // An ASSERT in a helper returns only from the helper, so the calling test goes on after a
    // failed start.
    ASSERT_TRUE(scenario_.StartProgram());
  }
  App& Program() { return scenario_.Program(); }
  // The second check keeps two zero handles from counting as a link.
  bool Linked() { return Program().CadMainWindow == scenario_.Sim().cad.MainWindow() &&
                         Program().CadMainWindow != 0; }
  bool Hooked() { return scenario_.Sim().desktop.Hooked(sim::SimCadProcess::kThreadId); }

  // parts_ is declared before scenario_, so it is constructed before the scenario that is given it
  // and destroyed after it.
  RecordingParts parts_;
  testing::CadScenario scenario_;
};

// The CAD started after the 1 ms search is missed at 1000 ms and found at the 1001 ms tick.
// Linking stops the search timer, starts the alive timer, shows the toolbox once, sets the tray
// picture to Linked and hooks the CAD's thread.
TEST_F(CadWatchTest, FindsLinksAndLosesTheCadThenSearchesAgain) {
  Start();
  scenario_.Run(1);
  EXPECT_FALSE(Linked());
  scenario_.StartCad();
  scenario_.Run(999);
  EXPECT_FALSE(Linked());
  scenario_.Run(1);
  ASSERT_TRUE(Linked());
  EXPECT_EQ(Program().CadThreadId, sim::SimCadProcess::kThreadId);
  EXPECT_EQ(Program().CadMdiClient, scenario_.Sim().cad.MdiClient());
  EXPECT_FALSE(Program().timSearchAcad->Enabled());
  EXPECT_TRUE(Program().timDestroyAcad->Enabled());
  EXPECT_EQ(parts_.calls, std::vector<std::string>{"ShowToolBox"});
  EXPECT_EQ(scenario_.Sim().tray.Picture(), TrayPicture::Linked);
  EXPECT_TRUE(Hooked());

  parts_.calls.clear();
  scenario_.CloseCad();  // reported at once, not at the next alive tick
  EXPECT_EQ(Program().CadMainWindow, 0u);
  EXPECT_EQ(parts_.calls, std::vector<std::string>{"UnloadToolBox"});
  EXPECT_EQ(scenario_.Sim().tray.Picture(), TrayPicture::Idle);
  EXPECT_FALSE(Hooked());
  EXPECT_TRUE(Program().timSearchAcad->Enabled());
  EXPECT_FALSE(Program().timDestroyAcad->Enabled());
  // Without /q or auto-sync, losing the CAD leaves the program running.
  EXPECT_FALSE(scenario_.Sim().process.Ended());

  scenario_.StartCad();
  // The search restarted at 1001 ms runs again at 2001 ms, which this Run reaches.
  scenario_.Run(1000);
  EXPECT_TRUE(Linked());
}

// After Watch(0, {}) the close is not reported at once, so the link survives until an alive tick
// within the next 1100 ms finds the window gone and restarts the search.
TEST_F(CadWatchTest, TheAliveTickNoticesAWindowTheWatchMissed) {
  Start();
  scenario_.StartCad();
  scenario_.Run(1);
  ASSERT_TRUE(Linked());
  scenario_.Sim().cadWindowWatch.Watch(0, {});
  scenario_.CloseCad();
  EXPECT_NE(Program().CadMainWindow, 0u);
  scenario_.Run(1100);
  EXPECT_EQ(Program().CadMainWindow, 0u);
  EXPECT_TRUE(Program().timSearchAcad->Enabled());
}

class QuitWithCadTest : public CadWatchTest {
 protected:
  QuitWithCadTest() : CadWatchTest("Tolvane.exe /q") {}
};

// With /q, losing the CAD ends the process and leaves the search timer off.
TEST_F(QuitWithCadTest, ClosingTheCadEndsTheProgram) {
  Start();
  scenario_.StartCad();
  scenario_.Run(1);
  scenario_.CloseCad();
  EXPECT_TRUE(scenario_.Sim().process.Ended());
  EXPECT_FALSE(Program().timSearchAcad->Enabled());
}

// Under auto-sync a lost CAD ends the program, except while DialogBusy is set, when the search
// restarts instead.
TEST_F(CadWatchTest, AutoSyncEndsWithTheCadUnlessADialogIsOpen) {
  Start("TvAutoSyncAcad=1\r\n");
  scenario_.StartCad();
  scenario_.Run(1);
  Program().DialogBusy = true;
  scenario_.CloseCad();
  EXPECT_FALSE(scenario_.Sim().process.Ended());
  EXPECT_TRUE(Program().timSearchAcad->Enabled());
  Program().DialogBusy = false;
  scenario_.StartCad();
  scenario_.Run(1000);
  ASSERT_TRUE(Linked());
  scenario_.CloseCad();
  EXPECT_TRUE(scenario_.Sim().process.Ended());
}

// Auto-sync asks the shell to open the associated drawing program, with its path quoted, on the
// first search tick only; 5000 ms more bring no second request.
TEST_F(CadWatchTest, AutoSyncStartsTheDrawingProgramOnTheFirstTickOnly) {
  scenario_.Sim().files.CreateFolder("C:\\CAD");
  scenario_.Machine().WriteText("C:\\CAD\\acad.exe", "");
  scenario_.Sim().shell.SetDrawingProgram("C:\\CAD\\acad.exe");
  Start("TvAutoSyncAcad=1\r\n");
  scenario_.Run(1);
  ASSERT_EQ(scenario_.Sim().shell.Requests().size(), 1u);
  EXPECT_EQ(scenario_.Sim().shell.Requests()[0].file, "\"C:\\CAD\\acad.exe\"");
  EXPECT_EQ(scenario_.Sim().shell.Requests()[0].verb, "open");
  scenario_.Run(5000);
  EXPECT_EQ(scenario_.Sim().shell.Requests().size(), 1u);
}

// A TvAcadExePath in the local settings wins over the shell association; the test writes the local
// file itself, with TvShowHello=1 as the scenario's own settings have.
TEST_F(CadWatchTest, AConfiguredExecutableIsStartedInsteadOfTheAssociation) {
  scenario_.Sim().files.CreateFolder("C:\\Mine");
  scenario_.Machine().WriteText("C:\\Mine\\cad.exe", "");
  scenario_.Machine().WriteText(testing::kLocalIni,
                                "[System]\r\nTvShowHello=1\r\n[Properties]\r\n"
                                "TvAcadExePath=\"C:\\Mine\\cad.exe\"\r\n");
  scenario_.Sim().shell.SetDrawingProgram("C:\\Other\\acad.exe");
  Start("TvAutoSyncAcad=1\r\n");
  scenario_.Run(1);
  ASSERT_EQ(scenario_.Sim().shell.Requests().size(), 1u);
  EXPECT_EQ(scenario_.Sim().shell.Requests()[0].file, "\"C:\\Mine\\cad.exe\"");
}

// While DialogBusy is set, three searches pass without linking; the first tick after it clears
// links.
TEST_F(CadWatchTest, NoSearchWhileADialogIsOpen) {
  Start();
  scenario_.StartCad();
  Program().DialogBusy = true;
  scenario_.Run(3000);
  EXPECT_FALSE(Linked());
  Program().DialogBusy = false;
  scenario_.Run(1000);
  EXPECT_TRUE(Linked());
}

// One failing MainWindowHandle at 1 ms and one raised Connect at 1001 ms each leave the program
// unlinked and unhooked but still searching, with SearchDone set; the 2001 ms tick links.
TEST_F(CadWatchTest, ACadStillWithoutItsWindowOrAFailingCallKeepsSearching) {
  Start();
  scenario_.StartCad();
  scenario_.Sim().failures.Fail("MainWindowHandle", sim::Failure::ReturnFalse, 1);
  scenario_.Run(1);
  EXPECT_FALSE(Linked());
  EXPECT_FALSE(Hooked());
  scenario_.Sim().failures.Fail("Connect", sim::Failure::Raise, 1);
  scenario_.Run(1000);
  EXPECT_FALSE(Linked());
  EXPECT_TRUE(Program().SearchDone);
  scenario_.Run(1000);
  EXPECT_TRUE(Linked());
}

// The file named is the one that failed: the hook library of either bitness, or the helper that
// hooks a CAD of the other bitness.
TEST_F(CadWatchTest, AMissingHookLibraryIsReportedOnceWithWhereItBelongs) {
  Start();
  const std::vector<sim::ShownBox>& shown = scenario_.Sim().ui.Shown();
  size_t before = shown.size();
  // The searches at 1, 1001, 2001 and 3001 ms each fail to hook, yet the box must appear only
  // once.
  scenario_.Sim().windowHook.SetLibraryMissing("C:\\Tolvane\\TolvaneHookHelper32.exe");
  scenario_.StartCad();
  scenario_.Run(3001);
  EXPECT_FALSE(Hooked());
  ASSERT_EQ(shown.size(), before + 1) << "once, however often the search runs";
  EXPECT_EQ(shown.back().text,
            "キー操作とマウス操作の受け取りに使うファイル「TolvaneHookHelper32.exe」が見つかりません。\r\n"
            "このファイルは次の場所に必要です。\r\n\r\nC:\\Tolvane\\TolvaneHookHelper32.exe\r\n\r\n"
            "Tolvaneを再インストールして下さい。");
  EXPECT_EQ(shown.back().style, mb::kExclamation);

  scenario_.Sim().windowHook.SetLibraryMissing("");  // put back
  // With the file back, the next search hooks and no further box is shown.
  scenario_.Run(1000);
  EXPECT_TRUE(Hooked());
  EXPECT_EQ(shown.size(), before + 1);
}

// The time-out set on the remote body before the call is 60000 again after acActivate raises,
// while the ComponentError still reaches the caller.
TEST_F(CadWatchTest, ActivationGivesTheTimeOutBackEvenWhenItFails) {
  Start();
  scenario_.StartCad();
  RemoteBody& body = *Program().RemoteBody;
  body.SetCommandTimeOut(60000);
  ActivateCad(Program());
  EXPECT_EQ(scenario_.Sim().desktop.Foreground(), scenario_.Sim().cad.MainWindow());
  scenario_.Sim().failures.Fail("acActivate", sim::Failure::Raise, 1);
  EXPECT_THROW(ActivateCad(Program()), ComponentError);
  EXPECT_EQ(body.CommandTimeOut(), 60000);
}

}  // namespace
}  // namespace tolvane
