/*
 * Checks how parsed macros become script lines and how RunEmbeddedScript writes and runs them.
 * Parse goes through ParseMacro, and Translate hands the pieces to TranslateToScript with the
 * common folder. Every message lands in messages_ through show_. Each translation starts with the
 * line that connects to the CAD's object, and each later call quits the script if it fails.
 * RunEmbeddedScript writes Embbeded.vbs in the temporary folder and opens it through the shell. On
 * a rejected argument or a failed write, it shows one message and opens nothing.
 */
#include "macro/script_writer.h"

#include <gtest/gtest.h>

#include "common/sim_fixture.h"
#include "macro/shell_runner.h"

namespace tolvane {
namespace {

// The first line of every script; all later lines call through Acad.
constexpr char kConnect[] = "Set Acad = CreateObject(\"Halyard.Body\")";
constexpr char kTitle[] = "Tolvane Test";
constexpr char kScriptPath[] = "C:\\Tolvane\\Temporary\\Embbeded.vbs";

struct Message {
  std::string text;
  std::string title;
  bool operator==(const Message&) const = default;
};

class ScriptWriterTest : public ::testing::Test {
 protected:
  // sim_ is built from machine_, and app_ from sim_ and subsystemWindows_. This works because the
  // members are declared in that order.
  ScriptWriterTest() : sim_(machine_.Start()), app_(sim_->host, subsystemWindows_) {
    app_.CommonFolder = "C:\\Tolvane\\CommonFiles\\";
    app_.TempFolder = "C:\\Tolvane\\Temporary\\";
    app_.AppTitle = kTitle;
    sim_->files.CreateFolder(app_.TempFolder);
  }

  // A failed parse is marked as a failure and yields an empty macro, so the translation step still
  // runs.
  ParsedMacro Parse(const std::string& command) {
    std::optional<ParsedMacro> parsed = ParseMacro(command, kTitle, show_);
    EXPECT_TRUE(parsed.has_value()) << command;
    return parsed.value_or(ParsedMacro{});
  }

  std::optional<std::vector<std::string>> Translate(const std::string& command) {
    return TranslateToScript(Parse(command), app_.CommonFolder, show_, kTitle);
  }

  testing::SimMachine machine_;
  std::unique_ptr<sim::SimHost> sim_;
  SubsystemWindows subsystemWindows_;
  App app_;
  std::vector<Message> messages_;
  // Declared after messages_; it keeps this and appends each text and title.
  MacroMessage show_ = [this](const std::string& text, const std::string& title) {
    messages_.push_back({text, title});
  };
};

TEST_F(ScriptWriterTest, TheWorkedExamplePostsWaitsAndAnswersInOrder) {
  // Each prompt list is waited on in turn. A match sets Idx, -1 quits, and Idx\4 turns the
  // variant's index into its alternative's index. With four variants per alternative, a match on
  // "* 次の点:" at index 7 gives 7\4 = 1, the second alternative, so $CASE posts Arr(1), "@100,0".
  EXPECT_EQ(Translate("LINE $WAIT(\"ｺﾏﾝﾄﾞ:|次の点:\")"
                      "$CASE(\"コマンド：|次の点:\",\"0,0|@100,0\")"),
            (std::vector<std::string>{
                kConnect,
                "If Not Acad.acPostCommand(\"LINE \") Then WScript.Quit",
                // Each prompt as written, as the older and as the current releases print it,
                // and behind a running command's name.
                "If Not Acad.acWaitPrompt(\"ｺﾏﾝﾄﾞ:|ｺﾏﾝﾄﾞ:|コマンド:|* コマンド:|"
                "次の点:|次の点:|次の点:|* 次の点:\",Idx) Then WScript.Quit",
                "If Idx=-1 Then WScript.Quit",
                "Idx=Idx\\4",
                "If Not Acad.acWaitPrompt(\"コマンド：|ｺﾏﾝﾄﾞ:|コマンド:|* コマンド:|"
                "次の点:|次の点:|次の点:|* 次の点:\",Idx) Then WScript.Quit",
                "If Idx=-1 Then WScript.Quit",
                "Idx=Idx\\4",
                "Arr=Split(\"0,0|@100,0\",\"|\")",
                "If UBound(Arr)>=Idx Then If Not Acad.acPostCommand(Arr(Idx)) Then WScript.Quit",
            }));
  EXPECT_TRUE(messages_.empty());
}

struct TranslationCase {
  const char* command;
  // The lines after the connection line.
  std::vector<std::string> lines;
};

TEST_F(ScriptWriterTest, EachPieceBecomesItsLines) {
  // $FOR takes the leading number of its argument, or 0 if there is none: "abc" gives 0, " 12x"
  // gives 12, and 2.5 stays 2.5. GETVAR reads into a variable named after the uppercased name and
  // posts that variable. OPEN puts the common folder before a relative path. CALL of an unknown
  // target adds no line. Quotes in the text are doubled inside the literal.
  const TranslationCase cases[] = {
      // Loop letters count the loops of the command, closed or not.
      {"$FOR(2)$ENTER()$NEXT()$FOR(\"3\")$NEXT()",
       {"For A=1 To 2", "If Not Acad.acPostEnter() Then WScript.Quit", "Next", "For B=1 To 3",
        "Next"}},
      {"$FOR(abc)$NEXT()", {"For A=1 To 0", "Next"}},
      {"$FOR(2.5)$FOR(\" 12x\")", {"For A=1 To 2.5", "For B=1 To 12"}},
      {"$GETVAR(\"dimscale\")",
       {"If Not Acad.acGetVar(\"DIMSCALE\",DIMSCALE,True) Then WScript.Quit",
        "If Not Acad.acPostCommand(DIMSCALE) Then WScript.Quit"}},
      // The layer is read before $CLAYER changes it; $GETVAR only posts what was read.
      {"$CLAYER(\"壁\")$GETVAR(\"clayer\")",
       {"If Not Acad.acGetVar(\"CLAYER\",CLAYER,True) Then WScript.Quit",
        "If Not Acad.acSetCLayer(\"壁\") Then WScript.Quit",
        "If Not Acad.acPostCommand(CLAYER) Then WScript.Quit"}},
      // A name that is not a plain script name of its own is read into SysVar instead.
      {"$GETVAR(\"date\")$GETVAR(\"X) Then Quit(\")",
       {"If Not Acad.acGetVar(\"DATE\",SysVar,True) Then WScript.Quit",
        "If Not Acad.acPostCommand(SysVar) Then WScript.Quit",
        "If Not Acad.acGetVar(\"X) THEN QUIT(\",SysVar,True) Then WScript.Quit",
        "If Not Acad.acPostCommand(SysVar) Then WScript.Quit"}},
      {"$SENDKEYS(\"^{TAB}\")",
       {"If Not Acad.acActivate() Then WScript.Quit",
        "If Not Acad.vbSendKeys(\"^{TAB}\") Then WScript.Quit"}},
      {"$OPEN(\"図面\\A.dwg\")$ENTER() ",
       {"If Not Acad.shOpen(\"C:\\Tolvane\\CommonFiles\\図面\\A.dwg\") Then WScript.Quit",
        "If Not Acad.acPostEnter() Then WScript.Quit",
        "If Not Acad.acPostCommand(\" \") Then WScript.Quit"}},
      {"$CALL(\"X\")LINE", {"If Not Acad.acPostCommand(\"LINE\") Then WScript.Quit"}},
      // A quote of the text stays inside its literal.
      {"TEXT \"a\") MsgBox(\"b\"$ENTER()",
       {"If Not Acad.acPostCommand(\"TEXT \"\"a\"\") MsgBox(\"\"b\"\"\") Then WScript.Quit",
        "If Not Acad.acPostEnter() Then WScript.Quit"}},
  };
  // The connection line is put in front, so each case lists only its own lines.
  for (const TranslationCase& each : cases) {
    std::vector<std::string> expected{kConnect};
    expected.insert(expected.end(), each.lines.begin(), each.lines.end());
    EXPECT_EQ(Translate(each.command), expected) << each.command;
  }
  // None of these commands shows a message.
  EXPECT_TRUE(messages_.empty());
}

// Text from an entry dialog or a hand-edited table may hold line breaks and characters the
// script's code page lacks: each is joined to its literal, so the script still compiles and the
// text arrives as it was typed.
TEST_F(ScriptWriterTest, CharactersALiteralCannotHoldAreJoinedToIt) {
  // Line breaks and control characters become vbCr, vbLf and Chr, joined with &, while a tab stays
  // inside the literal. Characters outside the code page become ChrW of their UTF-16 units, and a
  // surrogate pair gives two. Each of WAIT's four variants carries the vbLf, the fourth after its
  // "* ". An empty key text still gives an empty literal.
  const TranslationCase cases[] = {
      {"TEXT\r\n$ENTER()",
       {"If Not Acad.acPostCommand(\"TEXT\" & vbCr & vbLf) Then WScript.Quit",
        "If Not Acad.acPostEnter() Then WScript.Quit"}},
      {"$WAIT(\"\na\")",
       {"If Not Acad.acWaitPrompt(vbLf & \"a|\" & vbLf & \"a|\" & vbLf & \"a|* \" & vbLf & "
        "\"a\",Idx) Then WScript.Quit",
        "If Idx=-1 Then WScript.Quit", "Idx=Idx\\4"}},
      // U+56FE and U+20AC are not in CP932; U+1F600 lies beyond the first plane.
      {"$CLAYER(\"图\t\x01€😀\")",
       {"If Not Acad.acSetCLayer(ChrW(22270) & \"\t\" & Chr(1) & ChrW(8364) & ChrW(55357) & "
        "ChrW(56832)) Then WScript.Quit"}},
      {"$SENDKEYS(\"\")", {"If Not Acad.acActivate() Then WScript.Quit",
                            "If Not Acad.vbSendKeys(\"\") Then WScript.Quit"}},
  };
  for (const TranslationCase& each : cases) {
    std::vector<std::string> expected{kConnect};
    expected.insert(expected.end(), each.lines.begin(), each.lines.end());
    EXPECT_EQ(Translate(each.command), expected) << each.command;
  }
  EXPECT_TRUE(messages_.empty());
}

// Every loop of a command has a name of its own, however many there are, and no system variable
// read by $GETVAR takes a loop's name.
TEST_F(ScriptWriterTest, LoopsBeyondTheAlphabetGetNamesOfTheirOwn) {
  std::string command;
  // There are 28 loops. A to Z use up the letters, so the 27th and 28th loops need other names.
  for (int loop = 0; loop < 28; ++loop) command += "$FOR(1)";
  command += "$GETVAR(\"loop27\")$GETVAR(\"Z\")";
  std::optional<std::vector<std::string>> lines = Translate(command);
  ASSERT_TRUE(lines.has_value());
  // Index 0 is the connection line, so the n-th loop's For line sits at index n.
  EXPECT_EQ((*lines)[1], "For A=1 To 1");
  EXPECT_EQ((*lines)[26], "For Z=1 To 1");
  EXPECT_EQ((*lines)[27], "For Loop27=1 To 1");
  EXPECT_EQ((*lines)[28], "For Loop28=1 To 1");
  // Script names ignore case, so reading LOOP27 into its own name would overwrite the loop counter
  // Loop27. It goes into SysVar instead, and so does Z. Index 30 posts the first value read, and
  // index 31 holds the second read.
  EXPECT_EQ((*lines)[29], "If Not Acad.acGetVar(\"LOOP27\",SysVar,True) Then WScript.Quit");
  EXPECT_EQ((*lines)[31], "If Not Acad.acGetVar(\"Z\",SysVar,True) Then WScript.Quit");
}

TEST_F(ScriptWriterTest, LoopCountsStayWithinWhatAScriptCanRun) {
  // 32767 is the highest count that passes. In these cases, negative values and values below 1
  // become 0.
  const TranslationCase cases[] = {
      {"$FOR(32767)", {"For A=1 To 32767"}},
      {"$FOR(-5)$FOR(0.5)$FOR(1e-300)", {"For A=1 To 0", "For B=1 To 0", "For C=1 To 0"}},
  };
  for (const TranslationCase& each : cases) {
    std::vector<std::string> expected{kConnect};
    expected.insert(expected.end(), each.lines.begin(), each.lines.end());
    EXPECT_EQ(Translate(each.command), expected) << each.command;
  }
  // Each of these fails the whole translation with one message: one past the limit, a number
  // beyond the double range, and a large value among other pieces.
  for (const char* command : {"$FOR(32768)", "$FOR(9e993)", "X$FOR(1e308)X$NEXT()"}) {
    messages_.clear();
    EXPECT_EQ(Translate(command), std::nullopt) << command;
    // This message is titled Tolvane, not kTitle.
    EXPECT_EQ(messages_,
              (std::vector<Message>{
                  {"埋め込みスクリプト $FOR の第1 引数は32767以下の数値でなければいけません。",
                   "Tolvane"}}))
        << command;
  }
}

TEST_F(ScriptWriterTest, ARejectedArgumentShowsItsMessageAndNothingIsWrittenOrRun) {
  const std::string prefix = "埋め込みスクリプト $";
  // The CASE list-length mismatch is titled with kTitle, while the omitted and unquoted arguments
  // are titled Tolvane.
  const struct {
    const char* command;
    Message message;
  } cases[] = {
      {"LINE $WAIT(\"a\")$FOR()", {prefix + "FOR の第1 引数は省略出来ません。", "Tolvane"}},
      {"$CASE(\"a|b\", \"x|y\")",
       {prefix + "CASE の第2 引数はダブルクォーテションで囲われていなければいけません。",
        "Tolvane"}},
      {"$CASE(\"a|b\",\"x\")$ENTER()",
       {prefix + "CASE の第1引数と第2引数のリスト項目数が一致しません。", kTitle}},
  };
  for (const auto& each : cases) {
    messages_.clear();
    RunEmbeddedScript(app_, Parse(each.command), false, show_);
    // Each case shows exactly one message.
    EXPECT_EQ(messages_, std::vector<Message>{each.message}) << each.command;
  }
  // After all three cases, no script file exists and the shell has received no request.
  EXPECT_FALSE(sim_->files.Exists(kScriptPath));
  EXPECT_TRUE(sim_->shell.Requests().empty());
}

TEST_F(ScriptWriterTest, TheScriptIsWrittenInTheCodePageWithCrLfAndRun) {
  RunEmbeddedScript(app_, Parse("$CLAYER(\"壁\")"), false, show_);

  // Lines end with CR LF, and the layer name is written as the code page's bytes, so the raw bytes
  // are compared rather than text.
  EXPECT_EQ(sim_->files.ReadBytes(kScriptPath),
            std::string(kConnect) + "\r\nIf Not Acad.acSetCLayer(\"\x95\xC7\") Then WScript.Quit\r\n");
  ASSERT_EQ(sim_->shell.Requests().size(), 1u);
  EXPECT_EQ(sim_->shell.Requests()[0].verb, "open");
  EXPECT_EQ(sim_->shell.Requests()[0].file, "\"" + std::string(kScriptPath) + "\"");
  // The script is opened with the open verb, its path quoted and shown normally.
  EXPECT_EQ(sim_->shell.Requests()[0].showCommand, kShowNormal);
}

TEST_F(ScriptWriterTest, TheEditFlagWritesTheWholeScriptAndOpensItForEditing) {
  RunEmbeddedScript(app_, Parse("LINE $ENTER()"), true, show_);

  // The whole script is written just as when running; only the verb differs.
  EXPECT_EQ(machine_.ReadText(kScriptPath),
            std::string(kConnect) +
                "\r\nIf Not Acad.acPostCommand(\"LINE \") Then WScript.Quit"
                "\r\nIf Not Acad.acPostEnter() Then WScript.Quit\r\n");
  ASSERT_EQ(sim_->shell.Requests().size(), 1u);
  EXPECT_EQ(sim_->shell.Requests()[0].verb, "edit");
}

TEST_F(ScriptWriterTest, AScriptThatCannotBeWrittenIsNotRunAndTheUserIsTold) {
  // A folder that does not exist makes the write fail.
  app_.TempFolder = "C:\\Tolvane\\Missing\\";
  RunEmbeddedScript(app_, Parse("LINE $ENTER()"), false, show_);

  // With no script written, no shell request is made. The message gives the path and says the
  // folder is missing or cannot be reached.
  EXPECT_TRUE(sim_->shell.Requests().empty());
  const Message told{"「C:\\Tolvane\\Missing\\Embbeded.vbs」に書き込めませんでした。\r\n"
                     "フォルダーが見つからないか、接続できません。",
                     kTitle};
  EXPECT_EQ(messages_, std::vector<Message>{told});
}

}  // namespace
}  // namespace tolvane
