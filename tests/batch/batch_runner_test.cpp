/*
 * Drives BatchRunner against a simulated machine and a recording view: listing the batch files,
 * composing the CAD or VBScript script, asking for an output folder, starting the CAD and waiting
 * for it, debug runs and the reports for failures. Each test starts the program with a CAD
 * executable at kCad and the batch folder made; LinkCad adds a running, linked CAD where a test
 * needs one. The view records what the runner shows, and the simulated shell and message boxes
 * record starts, shell requests and questions.
 */
#include "batch/batch_runner.h"

#include <gtest/gtest.h>

#include <deque>

#include "batch/batch_script.h"
#include "common/cad_scenario.h"

namespace tolvane {
namespace {

// Keeps what the runner showed and answers the folder browser as told.
class RecordingBatchView : public BatchView {
 public:
  std::vector<std::string> names;
  // Stays -2 until ShowBatchNames is called.
  int selected = -2;
  std::string info;
  bool acceptsDrops = false;
  bool enabled = true;
  bool closed = false;
  // One queued answer per question, nullopt standing for a cancelled browser; a test must queue an
  // answer before every question the runner asks.
  std::deque<std::optional<std::string>> folders;
  int folderQuestions = 0;

  void ShowBatchNames(const std::vector<std::string>& shown, int entry) override {
    names = shown;
    selected = entry;
  }
  void SetInfo(const std::string& text) override { info = text; }
  void AcceptDrops(bool accept) override { acceptsDrops = accept; }
  void SetEnabled(bool on) override { enabled = on; }
  std::optional<std::string> ChooseOutputFolder() override {
    ++folderQuestions;
    std::optional<std::string> folder = folders.front();
    folders.pop_front();
    return folder;
  }
  void Close() override { closed = true; }
};

constexpr char kCad[] = "C:\\CAD\\acad.exe";
constexpr char kScript[] = "C:\\Tolvane\\Temporary\\Tolvane.scr";
constexpr char kVbScript[] = "C:\\Tolvane\\Temporary\\Tolvane.vbs";
// The CAD's command line: both paths quoted, as a path with blanks would otherwise split.
const std::string kStartCad = std::string("\"") + kCad + "\" /b \"" + kScript + "\"";
// Given as c, a, b; the scripts expected below open a, b, c, so the runner orders the drawings it
// is given.
const std::vector<std::string> kDrawings = {"C:\\図面\\c.dwg", "C:\\図面\\a.dwg",
                                            "C:\\図面\\b.dwg"};

class BatchRunnerTest : public ::testing::Test {
 protected:
  BatchRunnerTest() {
    scenario_.StartProgram();
    sim::SimFiles& files = scenario_.Sim().files;
    files.CreateFolder("C:\\CAD");
    files.WriteBytes(kCad, "");
    files.CreateFolder(Batches());
    Program().settings.TvAcadExePath = kCad;
  }

  App& Program() { return scenario_.Program(); }
  sim::SimShell& Shell() { return scenario_.Sim().shell; }
  std::string Batches() { return Program().CommonFolder + "Batch\\"; }
  void WriteBatch(const std::string& name, const std::string& text) {
    scenario_.Machine().WriteText(Batches() + name, text);
  }
  std::string Read(const std::string& path) { return scenario_.Machine().ReadText(path); }
  // The CAD linked, as it is when the user works.
  void LinkCad() {
    scenario_.StartCad();
    scenario_.Run(1000);
    ASSERT_NE(Program().CadMainWindow, 0u);
  }

  testing::CadScenario scenario_;
  RecordingBatchView view_;
  // Declared after scenario_ and view_, so both are built before the runner that takes them.
  BatchRunner runner_{scenario_.Program(), view_};
};

TEST_F(BatchRunnerTest, TheListBoxOrderIsTheSystemsWithLetterCaseIgnored) {
  // Letter case is ignored for the order but kept in the names.
  EXPECT_EQ(SortedAsListBox({"b", "C", "A", "a2"}, scenario_.Sim().desktop),
            (std::vector<std::string>{"A", "a2", "b", "C"}));
}

TEST_F(BatchRunnerTest, OpensWithTheBatchFilesListedAndTheLastUsedOneSelected) {
  WriteBatch("plan.txt", "");
  WriteBatch("Export.TXT", "");
  WriteBatch("memo.doc", "");
  // "Plan" matches the file shown as PLAN and selects index 1; a last-used name with no file
  // selects 0.
  for (auto [lastUsed, selected] : {std::pair{"Plan", 1}, {"gone", 0}}) {
    SCOPED_TRACE(lastUsed);
    Program().ini.WriteIni(kPropertiesSection, "TvLastUsedBatch", lastUsed);
    runner_.Open();
    // Only .txt files, in any case, are listed, shown in upper case without the extension.
    EXPECT_EQ(view_.names, (std::vector<std::string>{"EXPORT", "PLAN"}));
    EXPECT_EQ(view_.selected, selected);
    EXPECT_EQ(view_.info, "ここにファイルをドロップ");
    EXPECT_TRUE(view_.acceptsDrops);
  }
}

TEST_F(BatchRunnerTest, WithoutBatchFilesTheWindowSaysSoAndTakesNoDrops) {
  WriteBatch("memo.doc", "");
  runner_.Open();
  EXPECT_TRUE(view_.names.empty());
  EXPECT_EQ(view_.info, "バッチファイルがありません");
  EXPECT_FALSE(view_.acceptsDrops);
}

TEST_F(BatchRunnerTest, ACadScriptBatchOverThreeDrawingsIsRunByAFreshCadThatTheWindowWaitsFor) {
  WriteBatch("PLOT.TXT",
             "; 図面を順に印刷する\r\nFILEDIA 0\r\n[REPEAT]\r\n_OPEN $FP\r\n_PLOT $FI/$FC\r\n"
             "CLOSE\r\n[END REPEAT]\r\nFILEDIA 1\r\n");
  runner_.Open();
  bool disabledWhileRunning = false;
  std::string infoWhileRunning;
  // Called by the shell while the CAD runs, the one moment to see the window disabled and its
  // message.
  Shell().SetWhileRunning([&](const std::string&) {
    disabledWhileRunning = !view_.enabled;
    infoWhileRunning = view_.info;
  });

  runner_.Run("PLOT", kDrawings);

  EXPECT_EQ(Shell().Started(), (std::vector<std::string>{kStartCad}));
  // The head once, the repeat block per drawing in sorted order with $FI/$FC numbered, the last
  // CLOSE turned into ";", then the tail; the comment line is not copied.
  EXPECT_EQ(Read(kScript),
            "FILEDIA 0\r\n"
            "_OPEN C:\\図面\\a.dwg\r\n_PLOT 1/3\r\nCLOSE\r\n"
            "_OPEN C:\\図面\\b.dwg\r\n_PLOT 2/3\r\nCLOSE\r\n"
            "_OPEN C:\\図面\\c.dwg\r\n_PLOT 3/3\r\n;\r\n"
            "FILEDIA 1\r\n");
  EXPECT_TRUE(disabledWhileRunning);
  EXPECT_EQ(infoWhileRunning, "AutoCAD起動中...");
  EXPECT_TRUE(view_.closed);
  EXPECT_TRUE(runner_.Completed());
  std::string lastUsed;
  // A completed run stores the batch name as the last used one.
  Program().ini.ReadIni(kPropertiesSection, "TvLastUsedBatch", lastUsed);
  EXPECT_EQ(lastUsed, "PLOT");
}

TEST_F(BatchRunnerTest, TheOutputFolderIsAskedForOnlyWhenTheRepeatBlockNamesIt) {
  WriteBatch("HEAD.TXT", "$FS\r\n[REPEAT]\r\n$FN\r\n");
  WriteBatch("PDF.TXT", "[REPEAT]\r\n_EXPORT $FS$FN.pdf\r\n");
  // In debug mode the runner writes the script without starting the CAD, so each run's script can
  // be read back.
  runner_.ToggleDebug();

  // $FS in the head only is left as it is, so no folder is asked for.
  runner_.Run("HEAD", {"C:\\a.dwg"});
  EXPECT_EQ(view_.folderQuestions, 0);
  EXPECT_EQ(Read(kScript), "$FS\r\na\r\n");

  // The first question is cancelled and the second answered.
  view_.folders = {std::nullopt, "D:\\出力"};
  runner_.Run("PDF", {"C:\\a.dwg"});
  EXPECT_EQ(view_.folderQuestions, 1);
  EXPECT_TRUE(view_.enabled);
  EXPECT_EQ(Read(kScript), "$FS\r\na\r\n");  // the cancelled run wrote nothing

  runner_.Run("PDF", {"C:\\a.dwg"});
  // The chosen folder gains its trailing backslash before it replaces $FS.
  EXPECT_EQ(Read(kScript), "_EXPORT D:\\出力\\a.pdf\r\n");
  EXPECT_TRUE(Shell().Started().empty());
}

TEST_F(BatchRunnerTest, ADebugRunOpensTheScriptForEditingAndNeverTouchesTheRunningCad) {
  LinkCad();
  WriteBatch("VB.TXT", "[VBSCRIPT]\r\n' 下書き\r\n[REPEAT]\r\nMsgBox \"$FN\"\r\n");
  runner_.ToggleDebug();
  ASSERT_TRUE(runner_.Debug());

  runner_.Run("VB", {"C:\\a.dwg"});

  // The VBScript is written, the CAD script stays empty, and the only outside effect is a quoted
  // "edit" request for the script.
  EXPECT_EQ(Read(kVbScript), "MsgBox \"a\"\r\n");
  EXPECT_EQ(Read(kScript), "");
  ASSERT_EQ(Shell().Requests().size(), 1u);
  EXPECT_EQ(Shell().Requests()[0].verb, "edit");
  EXPECT_EQ(Shell().Requests()[0].file, std::string("\"") + kVbScript + "\"");
  EXPECT_TRUE(scenario_.Sim().ui.Shown().empty());
  EXPECT_NE(Program().CadMainWindow, 0u);
  EXPECT_TRUE(Shell().Started().empty());
  EXPECT_TRUE(view_.enabled);
  EXPECT_FALSE(view_.closed);
}

TEST_F(BatchRunnerTest, AVbScriptBatchAsksForRunningCadsToBeClosedAndCancelClosesTheWindow) {
  LinkCad();
  Program().QuitWithCad = true;  // started with /Q: letting go of the CAD must not end it
  WriteBatch("VB.TXT", "[VBSCRIPT]\r\n[REPEAT]\r\nAcad.Open \"$FP\"\r\n");
  scenario_.Sim().ui.ScriptAnswer(mb::kOk);  // the CAD is still there: asked again
  scenario_.Sim().ui.ScriptAnswer(mb::kCancel);

  runner_.Run("VB", {"C:\\a.dwg"});

  const auto& shown = scenario_.Sim().ui.Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text,
            "このタイプの連続処理は実行する前に起動中のAutoCADをすべて終了させる必要があります。"
            "\r\n起動中のAutoCADを終了させてから「OK」をクリックして下さい。");
  EXPECT_EQ(shown[0].style, mb::kOkCancel | mb::kExclamation);
  EXPECT_EQ(Program().CadMainWindow, 0u);  // let go of before the question
  // Letting go of the CAD did not end its process, even with QuitWithCad set.
  EXPECT_FALSE(scenario_.Sim().process.Ended());
  // Cancel closes the window without a completed run and without starting the CAD.
  EXPECT_TRUE(view_.closed);
  EXPECT_FALSE(runner_.Completed());
  EXPECT_TRUE(Shell().Started().empty());
}

TEST_F(BatchRunnerTest, AVbScriptBatchStartsTheCadWithAnEmptyScriptAndThenOpensItsOwnScript) {
  WriteBatch("VB.TXT", "[VBSCRIPT]\r\n[REPEAT]\r\nAcad.Open \"$FP\"\r\n");
  std::vector<sim::ShellRequest> openedWhileRunning;
  // Captures the shell requests made while the CAD runs, showing that the VBScript is opened only
  // after the CAD has started.
  Shell().SetWhileRunning([&](const std::string&) { openedWhileRunning = Shell().Requests(); });

  runner_.Run("VB", {"C:\\a.dwg"});

  EXPECT_TRUE(scenario_.Sim().ui.Shown().empty());
  EXPECT_EQ(Shell().Started(), (std::vector<std::string>{kStartCad}));
  // The CAD starts with an empty script; the batch's text goes into the .vbs file.
  EXPECT_EQ(Read(kScript), "");
  EXPECT_EQ(Read(kVbScript), "Acad.Open \"C:\\a.dwg\"\r\n");
  ASSERT_EQ(openedWhileRunning.size(), 1u);
  EXPECT_EQ(openedWhileRunning[0].verb, "open");
  EXPECT_EQ(openedWhileRunning[0].file, std::string("\"") + kVbScript + "\"");
  EXPECT_TRUE(runner_.Completed());
}

TEST_F(BatchRunnerTest, ABatchOrScriptThatCannotBeUsedIsReportedAndTheWindowTakesDropsAgain) {
  WriteBatch("PLOT.TXT", "[REPEAT]\r\n_OPEN $FP\r\n");
  struct Case {
    const char* batch;
    const char* message;
  };
  // A folder where the script goes: the old script must not be run instead.
  scenario_.Sim().files.CreateFolder(kScript);
  // A batch that cannot be read and a script that cannot be written are both reported; the window
  // is enabled again and stays open for another try.
  for (const Case& c : {Case{"MISSING", "バッチファイル「MISSING」を読み込めません。"},
                        Case{"PLOT",
                             "「C:\\Tolvane\\Temporary\\Tolvane.scr」に"
                             "書き込めませんでした。\r\nアクセスが拒否されました。"}}) {
    SCOPED_TRACE(c.batch);
    runner_.Run(c.batch, kDrawings);
    ASSERT_FALSE(scenario_.Sim().ui.Shown().empty());
    EXPECT_EQ(scenario_.Sim().ui.Shown().back().text, c.message);
    EXPECT_TRUE(view_.enabled);
    EXPECT_FALSE(view_.closed);
  }
  EXPECT_TRUE(Shell().Started().empty());
}

TEST_F(BatchRunnerTest, ACadThatCannotBeStartedIsReportedAndTheRunEnds) {
  WriteBatch("PLOT.TXT", "[REPEAT]\r\n_OPEN $FP\r\n");
  // The shell refuses to start the CAD: unlike a refused batch or script, this ends the run and
  // closes the window.
  Shell().SetStartSucceeds(false);
  runner_.Run("PLOT", kDrawings);
  ASSERT_EQ(scenario_.Sim().ui.Shown().size(), 1u);
  EXPECT_EQ(scenario_.Sim().ui.Shown()[0].text, "AutoCAD「C:\\CAD\\acad.exe」を起動できません。");
  EXPECT_TRUE(view_.closed);
  EXPECT_FALSE(runner_.Completed());
}

}  // namespace
}  // namespace tolvane
