/*
 * Tests Startup, which loads the settings, checks the remote component and the script engine, puts
 * up the tray icon, fills the key map, the command box and the popup bands, arms the CAD search
 * timer and may greet a first run. It also tests UnloadMainWindow, which takes all of this down.
 * ProgramRun is one start of the program on a SimMachine that all runs of a test share, so files
 * and the single-instance marker carry over between runs. RecordingParts logs the steps handed to
 * other subsystems, and Startup returns false whenever the program must not go on.
 */
#include "core/startup.h"

#include <gtest/gtest.h>

#include "common/fake_command_box.h"
#include "common/sim_fixture.h"
#include "core/command_box_layout.h"
#include "core/messages.h"
#include "core/subsystem_windows.h"

namespace tolvane {
namespace {

using testing::kCommonIni;
using testing::kLocalIni;

// Records which of the other subsystems' steps ran, in order.
class RecordingParts : public SubsystemWindows {
 public:
  // Names of the steps that were called, in the order they ran.
  std::vector<std::string> calls;

  void RunKeyMapLearning(App&) override { calls.push_back("RunKeyMapLearning"); }
  void CloseOpenDialogs(App&) override { calls.push_back("CloseOpenDialogs"); }
  void UnloadOtherWindows(App&) override { calls.push_back("UnloadOtherWindows"); }
};

// One start of the program on a simulated machine.
struct ProgramRun {
  // sim and parts are declared before app, so both exist when app is built from them.
  explicit ProgramRun(testing::SimMachine& machine, const std::string& commandLine = "")
      : sim(machine.Start(commandLine)), app(sim->host, parts) {}
  bool Start() { return Startup(app, commandBox); }

  std::unique_ptr<sim::SimHost> sim;
  RecordingParts parts;
  App app;
  testing::FakeCommandBox commandBox;
};

class StartupTest : public ::testing::Test {
 protected:
  // TvShowHello=1 means no greeting unless a test rewrites the local file. The file also carries
  // learnt key rows, one short command and one popup row, so every table has something to show.
  StartupTest() {
    machine_.WriteText(kCommonIni,
                       "[Properties]\r\nTvUseSurgeKey=1\r\nTvSearchAcadInterval=1000\r\n"
                       "[ShortCmd]\r\n01=L|LINE_|線分\r\n"
                       "[InCommand]\r\n01=0|円|CIRCLE_\r\n");
    machine_.WriteText(kLocalIni, std::string("[System]\r\nTvShowHello=1\r\n") + testing::kKeyMapRows);
  }

  testing::SimMachine machine_;
};

// A normal start hands nothing to other subsystems. The one popup row gives two tools in PopMain,
// and since the files lack font size and alignment, the 0 entries are checked.
TEST_F(StartupTest, RunsTheOtherSubsystemsStepsInOrderAfterLoadingTheSettings) {
  ProgramRun run(machine_);
  ASSERT_TRUE(run.Start());
  EXPECT_TRUE(run.parts.calls.empty());
  EXPECT_TRUE(run.sim->tray.Present());
  EXPECT_EQ(run.sim->tray.Tip(), "Tolvane");
  EXPECT_EQ(run.app.keyMap[10].MatchCode, 'A');
  EXPECT_EQ(run.app.keyMap[60].KeyName, "Num 9");
  ASSERT_EQ(run.commandBox.items.size(), 1u);
  EXPECT_EQ(run.commandBox.items[0].text, "L 線分");
  ASSERT_EQ(run.app.actMain.GetBand("PopMain").Tools().size(), 2u);
  EXPECT_EQ(run.app.actMain.GetBand("PopMain").Tools()[0].command, "CIRCLE ");
  EXPECT_TRUE(run.app.actMain.GetBand("PopFontSize").Checked("FontSize00"));
  EXPECT_TRUE(run.app.actMain.GetBand("PopAlign").Checked("AlignLeft"));
  EXPECT_TRUE(run.sim->ui.Shown().empty());
  EXPECT_FALSE(run.sim->ui.BusyPointer());
  EXPECT_EQ(run.app.AppTitle, "Tolvane");
  EXPECT_EQ(run.app.CommonIniPath, kCommonIni);
  EXPECT_EQ(run.app.LayerFilePath, "C:\\Tolvane\\CommonFiles\\Layer.bin");
  EXPECT_EQ(run.app.TempFolder, "C:\\Tolvane\\Temporary\\");
  EXPECT_TRUE(run.sim->files.FolderExists(run.app.TempFolder));
  ASSERT_NE(run.app.RemoteBody, nullptr);
  ASSERT_NE(run.app.ScriptEngine, nullptr);
}

// The search timer first fires after 1 ms and then switches to the file's interval of 1000. The
// destroy timer is given that interval but stays off.
TEST_F(StartupTest, TheFirstCadSearchComesAfterOneMillisecond) {
  ProgramRun run(machine_);
  ASSERT_TRUE(run.Start());
  EXPECT_TRUE(run.app.timSearchAcad->Enabled());
  EXPECT_EQ(run.app.timSearchAcad->Interval(), 1u);
  EXPECT_FALSE(run.app.timDestroyAcad->Enabled());
  EXPECT_EQ(run.app.timDestroyAcad->Interval(), 1000u);
  EXPECT_FALSE(run.app.SearchDone);
  run.sim->scheduler.Advance(1);
  EXPECT_TRUE(run.app.SearchDone);
  EXPECT_EQ(run.app.timSearchAcad->Interval(), 1000u);
}

// 310 is the lowest accepted version. A refused start shows one Yes/No box, and with no answer
// scripted no page is opened and no other step runs.
TEST_F(StartupTest, ComponentVersionsBelow310AreRefused) {
  struct Case {
    const char* version;
    bool starts;
  };
  for (const Case& c : {Case{"309", false}, Case{"310", true}, Case{"311", true}}) {
    ProgramRun run(machine_);
    run.sim->remoteBodies.SetVersion(c.version);
    EXPECT_EQ(run.Start(), c.starts) << c.version;
    if (c.starts) continue;
    ASSERT_EQ(run.sim->ui.Shown().size(), 1u);
    EXPECT_EQ(run.sim->ui.Shown()[0].text,
              "Tolvaneの動作には、Halyard3.1.0以上が必要です。\r\n"
              "ホームページから最新版をダウンロードして下さい。\r\n"
              "今すぐホームページをブラウザで開きますか？");
    EXPECT_EQ(run.sim->ui.Shown()[0].style, mb::kCritical | mb::kYesNo);
    EXPECT_EQ(run.sim->ui.Shown()[0].title, "Tolvane");
    EXPECT_TRUE(run.sim->shell.Requests().empty());
    EXPECT_TRUE(run.parts.calls.empty());
  }
}

// Answering Yes to the box opens the home page with the "open" verb, and RemoteBody stays null.
TEST_F(StartupTest, AComponentThatCannotBeCreatedIsReportedWithItsDetails) {
  ProgramRun run(machine_);
  run.sim->remoteBodies.SetRegistered(false);
  run.sim->ui.ScriptAnswer(mb::kYes);
  EXPECT_FALSE(run.Start());
  ASSERT_EQ(run.sim->ui.Shown().size(), 1u);
  EXPECT_EQ(run.sim->ui.Shown()[0].text,
            "Halyard.DLLがシステムに正しく登録されていません。\r\n"
            "Halyardを再インストールしてみて下さい。\r\n"
            "今すぐホームページをブラウザで開きますか？\r\n\r\n"
            "エラー詳細：ActiveX コンポーネントはオブジェクトを作成できません。");
  ASSERT_EQ(run.sim->shell.Requests().size(), 1u);
  EXPECT_EQ(run.sim->shell.Requests()[0].verb, "open");
  EXPECT_EQ(run.sim->shell.Requests()[0].file, messages::kHomePageUrl);
  EXPECT_EQ(run.app.RemoteBody, nullptr);
}

// When only the other bitness is registered, the box adds which build of the program can use it;
// answering No opens nothing.
TEST_F(StartupTest, AComponentOfTheOtherBitnessOnlyIsRefusedNamingTheBuildThatCanUseIt) {
  for (int bits : {32, 64}) {
    ProgramRun run(machine_);
    run.sim->remoteBodies.SetRegisteredForOtherBitness(bits);
    run.sim->ui.ScriptAnswer(mb::kNo);
    EXPECT_FALSE(run.Start());
    ASSERT_EQ(run.sim->ui.Shown().size(), 1u);
    EXPECT_EQ(run.sim->ui.Shown()[0].text,
              std::string("Halyard.DLLがシステムに正しく登録されていません。\r\n"
                          "Halyardを再インストールしてみて下さい。\r\n"
                          "今すぐホームページをブラウザで開きますか？\r\n\r\n"
                          "エラー詳細：ActiveX コンポーネントはオブジェクトを作成できません。\r\n\r\n"
                          "このコンピューターのHalyard.DLLは") +
                  (bits == 32 ? "32ビット版だけが登録されています。x86版のTolvaneを使って下さい。"
                              : "64ビット版だけが登録されています。x64版のTolvaneを使って下さい。"));
    EXPECT_TRUE(run.sim->shell.Requests().empty());
  }
}

// "/q" is matched anywhere and in any case, so "-x/qy" quits, while "/x" inside a quoted command
// line does not.
TEST_F(StartupTest, QuitWithCadFollowsSlashQAnywhereInAnyCase) {
  struct Case {
    const char* commandLine;
    bool quit;
  };
  const Case cases[] = {{"", false},       {"/Q", true},         {"/q", true},
                        {"-x/qy", true},   {"\"C:\\a b\" /x", false}};
  for (const Case& c : cases) {
    ProgramRun run(machine_, c.commandLine);
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(run.app.QuitWithCad, c.quit) << c.commandLine;
  }
}

// The second start finds the marker the first one holds and returns false, showing nothing and
// running no step, while the first keeps searching.
TEST_F(StartupTest, ASecondInstanceEndsSilently) {
  ProgramRun first(machine_);
  ASSERT_TRUE(first.Start());
  ProgramRun second(machine_);
  EXPECT_FALSE(second.Start());
  EXPECT_TRUE(second.sim->ui.Shown().empty());
  EXPECT_TRUE(second.parts.calls.empty());
  EXPECT_TRUE(first.app.timSearchAcad->Enabled());
}

// Without a [System] row this is a first run. The block ends the first run, so its marker is gone
// before the second start, which would otherwise be refused as a second instance.
TEST_F(StartupTest, TheGreetingIsShownOnceAndWrittenBeforeItIsShown) {
  machine_.WriteText(kLocalIni, testing::kKeyMapRows);
  {
    ProgramRun run(machine_);
    run.sim->ui.ScriptAnswer(mb::kNo);
    ASSERT_TRUE(run.Start());
    ASSERT_EQ(run.sim->ui.Shown().size(), 1u);
    EXPECT_EQ(run.sim->ui.Shown()[0].style, mb::kInformation | mb::kYesNo);
    EXPECT_EQ(run.sim->ui.Shown()[0].text, messages::kFirstRunGreeting);
    EXPECT_TRUE(run.parts.calls.empty());
    EXPECT_EQ(run.app.keyMap[0].MatchCode, 48);
    // The mark is already in the file while the greeting is still up, so a crash during the
    // greeting cannot bring it back.
    EXPECT_NE(machine_.ReadText(kLocalIni).find("TvShowHello=1"), std::string::npos);
  }
  ProgramRun again(machine_);
  ASSERT_TRUE(again.Start());
  EXPECT_TRUE(again.sim->ui.Shown().empty());
  EXPECT_TRUE(again.parts.calls.empty());
}

// A local file another program holds is told once; it is no first run, and it is left alone.
TEST_F(StartupTest, ALocalFileThatCannotBeReadBringsNoGreeting) {
  // Kept to prove the held file is never written, not even the first-run mark.
  const std::string before = machine_.ReadText(kLocalIni);
  ProgramRun run(machine_);
  run.sim->files.MakeUnreadable(kLocalIni, FileError::AccessDenied);
  ASSERT_TRUE(run.Start());
  ASSERT_EQ(run.sim->ui.Shown().size(), 1u);
  EXPECT_EQ(run.sim->ui.Shown()[0].text,
            "「C:\\Tolvane\\LocalFiles\\LocalSettings.ini」を読み込めませんでした。\r\n"
            "アクセスが拒否されました。\r\n\r\n"
            "内容を失わないよう、今回はこのファイルに書き込みません。"
            "原因を取り除いてから、Tolvaneを再起動して下さい。");
  EXPECT_TRUE(run.parts.calls.empty());
  EXPECT_TRUE(run.sim->tray.Present());
  EXPECT_EQ(machine_.ReadText(kLocalIni), before);
}

// The greeting's mark cannot be written into a read-only folder, so the greeting returns at every
// start; each run says once which file could not be written and why.
TEST_F(StartupTest, AFirstRunMarkThatCannotBeWrittenIsToldAtEveryStart) {
  // The local file has no mark, and its folder refuses writes in each run, so both starts greet.
  // The scripted answers go first to the write-trouble box and then, with No, to the greeting.
  machine_.WriteText(kLocalIni, testing::kKeyMapRows);
  for (int start = 1; start <= 2; ++start) {
    ProgramRun run(machine_);
    run.sim->files.MakeUnwritable("C:\\Tolvane\\LocalFiles", FileError::ReadOnly);
    run.sim->ui.ScriptAnswer(mb::kOk);
    run.sim->ui.ScriptAnswer(mb::kNo);
    ASSERT_TRUE(run.Start());
    ASSERT_EQ(run.sim->ui.Shown().size(), 2u) << start;
    EXPECT_EQ(run.sim->ui.Shown()[0].text,
              "「C:\\Tolvane\\LocalFiles\\LocalSettings.ini」に書き込めませんでした。\r\n"
              "ファイルまたはディスクが読み取り専用です。\r\n\r\n"
              "変更はファイルに保存されていないため、次回の起動時には失われます。");
    EXPECT_EQ(run.sim->ui.Shown()[1].text, messages::kFirstRunGreeting);
  }
}

TEST_F(StartupTest, YesToTheGreetingOpensTheKeyMapLearning) {
  // A stored 0 counts as a first run, and Yes hands over to key-map learning.
  machine_.WriteText(kLocalIni, std::string("[System]\r\nTvShowHello=0\r\n") + testing::kKeyMapRows);
  ProgramRun run(machine_);
  run.sim->ui.ScriptAnswer(mb::kYes);
  ASSERT_TRUE(run.Start());
  EXPECT_EQ(run.parts.calls, std::vector<std::string>{"RunKeyMapLearning"});
}

TEST_F(StartupTest, WithoutTheScriptControlTheProgramStartsWithoutTheCalculator) {
  ProgramRun run(machine_);
  // Without a script engine the start goes on: one box is shown, ScriptEngine stays null, and the
  // tray icon still comes up.
  run.sim->scriptEngines.SetInstalled(false);
  ASSERT_TRUE(run.Start());
  ASSERT_EQ(run.sim->ui.Shown().size(), 1u);
  EXPECT_EQ(run.sim->ui.Shown()[0].text, messages::kScriptControlMissing);
  EXPECT_EQ(run.sim->ui.Shown()[0].style, mb::kExclamation);
  EXPECT_EQ(run.app.ScriptEngine, nullptr);
  EXPECT_TRUE(run.sim->tray.Present());
}

// The open dialogs end through their own closing steps before anything else goes.
TEST_F(StartupTest, UnloadingTheMainWindowClosesTheDialogsUndoesTheLinkAndEnds) {
  ProgramRun run(machine_);
  ASSERT_TRUE(run.Start());
  // Nonzero CAD window and thread values, and an emptied call log, make the clearing and the
  // unload steps visible.
  run.app.CadMainWindow = 0x1234;
  run.app.CadThreadId = 77;
  run.parts.calls.clear();
  UnloadMainWindow(run.app);
  EXPECT_EQ(run.app.CadMainWindow, 0u);
  EXPECT_EQ(run.app.CadThreadId, 0u);
  EXPECT_FALSE(run.app.timSearchAcad->Enabled());
  EXPECT_FALSE(run.sim->tray.Present());
  EXPECT_EQ(run.parts.calls,
            (std::vector<std::string>{"CloseOpenDialogs", "UnloadOtherWindows"}));
  EXPECT_TRUE(run.sim->process.Ended());
}

}  // namespace
}  // namespace tolvane
