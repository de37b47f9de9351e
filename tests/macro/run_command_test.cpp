/*
 * Runs whole commands through RunCommand on a started program and CAD. Each test checks what
 * reaches the CAD as posted text, which files the shell opens, which messages are shown and which
 * subsystem windows are called. Plain commands are posted, files and web addresses go to the
 * shell, and commands holding functions are checked and then posted, opened or written into a
 * script in the temporary folder. The CAD stays unlinked until a test runs the scenario.
 */
#include "macro/run_command.h"

#include <gtest/gtest.h>

#include "common/cad_scenario.h"

namespace tolvane {
namespace {

using namespace std::string_literals;

// Records each ShowToolBox call instead of showing a window, so the calls can be counted.
class RecordingParts : public SubsystemWindows {
 public:
  std::vector<std::string> calls;
  void ShowToolBox(App&) override { calls.push_back("ShowToolBox"); }
};

class RunCommandTest : public ::testing::Test {
 protected:
  // No Run follows the start, so the CAD is not yet linked. The temporary folder is where some
  // commands write their script.
  RunCommandTest() : scenario_(parts_) {
    scenario_.StartProgram();
    scenario_.StartCad();
    scenario_.Sim().files.CreateFolder("C:\\Tolvane\\Temporary");
  }

  bool Run(const std::string& command) { return RunCommand(scenario_.Program(), command, false); }
  const std::vector<std::string>& Posted() {
    return static_cast<sim::SimComponent&>(*scenario_.Program().RemoteBody).PostedCommands();
  }
  const std::vector<sim::ShownBox>& Shown() { return scenario_.Sim().ui.Shown(); }
  const std::vector<sim::ShellRequest>& Opened() { return scenario_.Sim().shell.Requests(); }

  // Declared before scenario_, so it already exists when scenario_ is built with it, since members
  // are constructed in declaration order.
  RecordingParts parts_;
  testing::CadScenario scenario_;
};

TEST_F(RunCommandTest, APlainCommandsClosingBlankOrEnterBecomesOneNul) {
  struct Case {
    std::string command;
    std::string posted;
  };
  // The s suffix keeps the NUL inside the string, where a plain literal would end at it. Only the
  // last blank or ^M becomes the NUL: in "LINE^M " the ^M stays, and of two closing blanks one
  // remains. A command with neither is posted as it stands.
  const Case cases[] = {
      {"LINE ", "LINE\0"s},        {"LINE^M", "LINE\0"s},   {"LINE^m", "LINE\0"s},
      {"LINE^M ", "LINE^M\0"s},    {"LINE", "LINE"},        {"^C^C_LINE  ", "^C^C_LINE \0"s},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(Run(c.command));
    EXPECT_EQ(Posted().back(), c.posted) << c.command;
  }
}

TEST_F(RunCommandTest, RepeatReplaysTheLastRepeatableCommand) {
  // With nothing remembered yet, REPEAT posts nothing.
  EXPECT_FALSE(Run("$REPEAT"));
  EXPECT_TRUE(Posted().empty());
  struct Case {
    const char* command;
    bool remembered;
  };
  // In these cases, commands starting with an underscore, after ^C or not, are remembered, and so
  // is a file command. A bare name, a transparent command, a lone ^C and a command holding a
  // function are not.
  const Case cases[] = {{"^C^C_LINE ", true}, {"LINE ", false},    {"'ZOOM W ", false},
                        {"^C", false},        {"_U ", true},       {"\\x.txt", true},
                        {"^C$call(\"PM_SHOW\")", false}};
  for (const Case& c : cases) {
    scenario_.Program().LastCommand = "before";
    Run(c.command);
    EXPECT_EQ(scenario_.Program().LastCommand == c.command, c.remembered) << c.command;
  }
  scenario_.Program().LastCommand = "^C^C_CIRCLE ";
  // Text after REPEAT is ignored, and the replayed command gets the NUL in place of its closing
  // blank.
  Run("$REPEATxyz");
  EXPECT_EQ(Posted().back(), "^C^C_CIRCLE\0"s);
}

TEST_F(RunCommandTest, ACommentIsCutOnlyWithItsCloser) {
  Run("^C^C_LINE <!--draw-->");
  EXPECT_EQ(Posted().back(), "^C^C_LINE\0"s);
  // The remembered command loses the comment but keeps its blank.
  EXPECT_EQ(scenario_.Program().LastCommand, "^C^C_LINE ");
  Run("TEXT <!--open ");
  // Without the closer, the comment text stays, and only the last blank turns into the NUL.
  EXPECT_EQ(Posted().back(), "TEXT <!--open\0"s);
}

TEST_F(RunCommandTest, RegisteredFilesAndWebPagesOpenThroughTheShell) {
  // This file is opened too, yet the call returns false, while the text file and the web address
  // return true.
  EXPECT_FALSE(Run("\\0412.vbs[Caption]"));
  EXPECT_TRUE(Run("\\note.txt"));
  EXPECT_TRUE(Run("http://example.invalid/"));
  ASSERT_EQ(Opened().size(), 3u);
  EXPECT_EQ(Opened()[0].verb, "open");
  // A web address goes to the shell as it is, without quotes.
  EXPECT_EQ(Opened()[2].file, "http://example.invalid/");
  EXPECT_TRUE(Posted().empty());
}

TEST_F(RunCommandTest, RegisteredFilesAreTakenFromTheCommonFolder) {
  scenario_.Machine().WriteText("C:\\Tolvane\\CommonFiles\\0412.vbs", "");
  Run("\\0412.vbs[スクリプト]");
  ASSERT_EQ(Opened().size(), 1u);
  // The caption in brackets is dropped, and the path is quoted.
  EXPECT_EQ(Opened()[0].file, "\"C:\\Tolvane\\CommonFiles\\0412.vbs\"");
}

TEST_F(RunCommandTest, ADollarOnlyInsideQuotesIsPostedWhole) {
  Run("TEXT \"$5\" ");
  // Unlike a plain command, the closing blank is kept and no NUL is added.
  EXPECT_EQ(Posted().back(), "TEXT \"$5\" ");
}

TEST_F(RunCommandTest, CallStandsOnlyAtTheHead) {
  Run("LINE $CALL(\"TB_SHOW\")");
  ASSERT_EQ(Shown().size(), 1u);
  // One warning box is shown, with this style and title. Nothing is posted, and the tool box is
  // not called.
  EXPECT_EQ(Shown()[0].text, "埋め込みスクリプト $CALL はコマンドの先頭にしか使えません。");
  EXPECT_EQ(Shown()[0].style, 48);
  EXPECT_EQ(Shown()[0].title, "Tolvane");
  EXPECT_TRUE(Posted().empty());
  EXPECT_TRUE(parts_.calls.empty());
}

TEST_F(RunCommandTest, MalformedCommandsShowTheirMessageAndRunNothing) {
  EXPECT_FALSE(Run("LINE $ENTER"));
  // An empty argument list counts as an omitted first argument.
  EXPECT_FALSE(Run("$WAIT()"));
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_EQ(Shown()[0].text, "埋め込みスクリプトの左括弧がありません。[6文字目の$]");
  EXPECT_EQ(Shown()[1].text, "埋め込みスクリプト $WAIT の第1 引数は省略出来ません。");
  EXPECT_TRUE(Posted().empty());
  EXPECT_TRUE(Opened().empty());
}

TEST_F(RunCommandTest, AStandAloneOpenOpensDirectlyAndWithMoreItRunsAScript) {
  // A lone OPEN opens its file at once, one request each. It returns true for the document and
  // false for the program.
  EXPECT_TRUE(Run("$OPEN(\"plan.pdf\")"));
  EXPECT_FALSE(Run("$OPEN(\"tool.exe\")"));
  ASSERT_EQ(Opened().size(), 2u);
  // When another function follows, OPEN goes into the script, and the third request opens that
  // script.
  EXPECT_FALSE(Run("$OPEN(\"plan.pdf\")$ENTER()"));
  ASSERT_EQ(Opened().size(), 3u);
  EXPECT_EQ(Opened()[2].file, "\"C:\\Tolvane\\Temporary\\Embbeded.vbs\"");
}

TEST_F(RunCommandTest, AnUnknownCallTargetRunsAScriptThatOnlyConnects) {
  Run("$CALL(\"XYZ\")");
  std::string script = scenario_.Machine().ReadText("C:\\Tolvane\\Temporary\\Embbeded.vbs");
  // The unknown target adds no line, so only the connection line is written.
  EXPECT_EQ(script, "Set Acad = CreateObject(\"Halyard.Body\")\r\n");
  Run("$CALL(\"XYZ\")LINE");
  script = scenario_.Machine().ReadText("C:\\Tolvane\\Temporary\\Embbeded.vbs");
  EXPECT_NE(script.find("acPostCommand(\"LINE\")"), std::string::npos) << script;
}

TEST_F(RunCommandTest, ToolBoxCallShowsTheToolBoxWhileTheCadIsLinked) {
  Run("$CALL(\"TB_SHOW\")");
  // Before scenario_.Run the CAD is unlinked, so the call does nothing.
  EXPECT_TRUE(parts_.calls.empty());  // not linked yet
  scenario_.Run(1);
  ASSERT_NE(scenario_.Program().CadMainWindow, 0u);
  // The target also matches in lower case.
  Run("$CALL(\"tb_show\")");
  Run("$CALL(\"PM_SHOW\")");
  EXPECT_EQ(parts_.calls, std::vector<std::string>{"ShowToolBox"});
  // Showing the tool box also checks its tray item, stores TvShowToolBox=1 in the common file and
  // brings the CAD's main window forward. PM_SHOW pops the band PopMain.
  EXPECT_TRUE(scenario_.Program().actMain.GetBand("PopTray").Checked("ShowToolBox"));
  EXPECT_EQ(scenario_.Sim().ui.PoppedBands(), std::vector<std::string>{"PopMain"});
  EXPECT_EQ(scenario_.Program().settings.TvShowToolBox, 1);
  EXPECT_NE(scenario_.Machine().ReadText(testing::kCommonIni).find("TvShowToolBox=1"),
            std::string::npos);
  EXPECT_EQ(scenario_.Sim().desktop.Foreground(), scenario_.Sim().cad.MainWindow());
}

TEST_F(RunCommandTest, APostedCommandArrivesAtTheCad) {
  Run("_LINE ");
  // The CAD acts on the posted text and now asks for the line's first point.
  EXPECT_NE(scenario_.Cad().Prompt().find("1 点目を指定"), std::string::npos);
}

}  // namespace
}  // namespace tolvane
