/*
 * Checks the macro parser, starting from its quote-aware searches. FindUnquoted and
 * FindClosingParenthesis return 1-based character positions, or 0 when nothing is found.
 * MacroArguments splits and checks a function's arguments. ParseMacro cuts a command into text and
 * function pieces, or reports one message and returns nothing. Each message goes through a
 * MacroMessage callback, and Recorder's callback keeps both text and title in shown_.
 */
#include "macro/macro_parser.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

struct Shown {
  std::string text;
  std::string title;
};

class MacroParserTest : public ::testing::Test {
 protected:
  MacroMessage Recorder() {
    return [this](const std::string& text, const std::string& title) {
      shown_.push_back({text, title});
    };
  }
  std::optional<ParsedMacro> Parse(const std::string& command) {
    return ParseMacro(command, "AppTitle", Recorder());
  }

  std::vector<Shown> shown_;
};

TEST_F(MacroParserTest, SearchesSkipQuotedText) {
  // Positions count from 1. The $ at position 3 lies between quotes, so the one at position 5 is
  // found; 0 means none was found.
  EXPECT_EQ(FindUnquoted("a\"$\"$", 1, "$"), 5);
  EXPECT_EQ(FindUnquoted("\"$\"", 1, "$"), 0);
  // Positions count characters, not bytes, so after two multibyte characters the $ is at position
  // 3.
  EXPECT_EQ(FindUnquoted("線分$", 1, "$"), 3);
  // Quotes are counted from the start given, not from the text's start.
  EXPECT_EQ(FindUnquoted("\"a,b\",c", 3, ","), 3);
  EXPECT_EQ(FindUnquoted("\"a,b\",c", 1, ","), 6);
  // The search starts just after the opening parenthesis, and a parenthesis between quotes does
  // not count, so the one at position 10 closes. Starting at 6 on a nested parenthesis, the depth
  // is tracked and position 9 closes. An unclosed call gives 0.
  EXPECT_EQ(FindClosingParenthesis("$WAIT(\"(\")x", 7), 10);
  EXPECT_EQ(FindClosingParenthesis("$FOR((1))x", 6), 9);
  EXPECT_EQ(FindClosingParenthesis("$WAIT(\"x\"", 7), 0);
}

TEST_F(MacroParserTest, ArgumentsSplitAtUnquotedCommasAndStayVerbatim) {
  MacroArguments arguments;
  // The empty text after the last comma adds no argument, so the split gives two. The blank before
  // "c" is kept.
  arguments.SplitArguments("\"a,b\", \"c\",");
  ASSERT_EQ(arguments.Count(), 2);
  EXPECT_TRUE(arguments.CheckArgument(1, "CASE", true, Recorder()));
  EXPECT_EQ(arguments[1], "a,b");
  // The second argument begins with that blank, so it is not between quotes, and the check fails
  // with one message.
  EXPECT_FALSE(arguments.CheckArgument(2, "CASE", true, Recorder()));
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].text,
            "埋め込みスクリプト $CASE の第2 引数はダブルクォーテションで囲われていなければいけません。");
  // Argument checks title their message Tolvane, whatever title ParseMacro was given.
  EXPECT_EQ(shown_[0].title, "Tolvane");

  arguments.SplitArguments("3");
  EXPECT_EQ(arguments.Count(), 1);
  EXPECT_TRUE(arguments.CheckArgument(1, "FOR", false, Recorder()));
  arguments.SplitArguments("");
  EXPECT_EQ(arguments.Count(), 0);
  // With no arguments at all, a required first argument is reported as one that cannot be omitted.
  EXPECT_FALSE(arguments.CheckArgument(1, "WAIT", true, Recorder()));
  EXPECT_EQ(shown_.back().text, "埋め込みスクリプト $WAIT の第1 引数は省略出来ません。");
}

TEST_F(MacroParserTest, UnquotedArgumentsLoseTheirQuotesToo) {
  MacroArguments arguments;
  arguments.SplitArguments("\"5\"");
  // Even where quotes are not required, the surrounding quotes are stripped.
  ASSERT_TRUE(arguments.CheckArgument(1, "FOR", false, Recorder()));
  EXPECT_EQ(arguments[1], "5");
}

TEST_F(MacroParserTest, SplitsTextAndFunctions) {
  // Function names are uppercased, and arguments are kept raw with their quotes. The $ inside
  // SENDKEYS's quotes starts no piece.
  auto parsed = Parse("LINE $WAIT(\"次の点*\")$sendkeys(\"$x\") ");
  ASSERT_TRUE(parsed);
  ASSERT_EQ(parsed->pieces.size(), 4u);
  EXPECT_EQ(parsed->pieces[0].Text, "LINE ");
  EXPECT_FALSE(parsed->pieces[0].IsFunction);
  EXPECT_EQ(parsed->pieces[1].Text, "WAIT");
  EXPECT_EQ(parsed->pieces[1].Arguments, "\"次の点*\"");
  EXPECT_TRUE(parsed->pieces[1].IsFunction);
  EXPECT_EQ(parsed->pieces[2].Text, "SENDKEYS");
  EXPECT_EQ(parsed->pieces[2].Arguments, "\"$x\"");
  EXPECT_EQ(parsed->pieces[3].Text, " ");
  EXPECT_FALSE(parsed->layerCaptured);
  EXPECT_TRUE(shown_.empty());
}

TEST_F(MacroParserTest, ADollarInsideQuotesLeavesOneTextPiece) {
  auto parsed = Parse("TEXT \"$5\" ");
  ASSERT_TRUE(parsed);
  ASSERT_EQ(parsed->pieces.size(), 1u);
  EXPECT_EQ(parsed->pieces[0].Text, "TEXT \"$5\" ");
}

TEST_F(MacroParserTest, AGetvarOfTheCurrentLayerIsCaptured) {
  // Lower case, no quotes and doubled quotes all count as reading the current layer.
  for (const char* command : {"$GETVAR(\"clayer\")", "X$GETVAR(CLAYER)", "$GETVAR(\"CLA\"\"YER\")"}) {
    auto parsed = Parse(command);
    ASSERT_TRUE(parsed) << command;
    EXPECT_TRUE(parsed->layerCaptured) << command;
  }
  EXPECT_FALSE(Parse("$GETVAR(\"OSMODE\")")->layerCaptured);
}

TEST_F(MacroParserTest, MalformedFunctionsAreReportedAndNothingIsParsed) {
  struct Case {
    const char* command;
    const char* message;
  };
  // The messages differ by case. A $ without a parenthesis is reported with its character
  // position. A blank before the parenthesis makes an invalid name with the blank kept. REPEAT is
  // rejected anywhere but the command's head.
  const Case cases[] = {
      {"LINE $ENTER", "埋め込みスクリプトの左括弧がありません。[6文字目の$]"},
      {"$XYZ()", "$XYZ は無効な埋め込みスクリプト名です。"},
      {"$WAIT (\"x\")", "$WAIT  は無効な埋め込みスクリプト名です。"},
      {"$WAIT(\"x\"", "埋め込みスクリプト $WAIT の右括弧がありません。"},
      {"$repeat()", "埋め込みスクリプト $REPEAT はコマンドの先頭にしか使えません。"},
      {"線分$ENTER", "埋め込みスクリプトの左括弧がありません。[3文字目の$]"},
  };
  for (const Case& c : cases) {
    shown_.clear();
    EXPECT_FALSE(Parse(c.command)) << c.command;
    ASSERT_EQ(shown_.size(), 1u) << c.command;
    EXPECT_EQ(shown_[0].text, c.message);
    // Parse errors use the title passed to ParseMacro, unlike argument checks.
    EXPECT_EQ(shown_[0].title, "AppTitle");
  }
}

}  // namespace
}  // namespace tolvane
