/*
 * Tests ScreenMenuEntry, the dialog that edits one line of a screen menu page. The fixture builds
 * a grid of three pages and a simulated disk that holds the template script, a registered file in
 * the common folder and two user files. RecordingEntryView hands out queued file-dialog answers
 * and logs Hide, Show and FocusName. RecordingSubsystemWindows writes to that same log, so the
 * order of dialog and editor calls can be checked as one sequence. Each test opens an entry at a
 * row and column, edits its Fields, then calls Ok, Cancel, Browse or ChangeEditor and checks the
 * cell, the result and the files in the common folder.
 */
#include "toolbox/screen_menu_entry.h"

#include <gtest/gtest.h>

#include <deque>

#include "common/cad_scenario.h"
#include "toolbox/screen_menu.h"

namespace tolvane {
namespace {

// Answers the file dialog as told and keeps what the dialog asked of its window.
class RecordingEntryView : public ScreenMenuEntryView {
 public:
  // Answers handed out in order by ChooseFile, where nullopt stands for a cancelled dialog, so a
  // test queues one for each Browse that opens the dialog.
  std::deque<std::optional<std::string>> choices;
  // One log shared with RecordingSubsystemWindows through its pointer, so calls from both classes
  // appear in the order they happened.
  std::vector<std::string> calls;

  std::optional<std::string> ChooseFile() override {
    std::optional<std::string> choice = choices.front();
    choices.pop_front();
    return choice;
  }
  void Hide() override { calls.push_back("Hide"); }
  void Show() override { calls.push_back("Show"); }
  void FocusName() override { calls.push_back("FocusName"); }
};

class RecordingSubsystemWindows : public SubsystemWindows {
 public:
  // The fixture constructor sets this to the view's log before any test body runs.
  std::vector<std::string>* calls = nullptr;
  void ChooseScriptEditor(App&) override { calls->push_back("ChooseScriptEditor"); }
};

// Three pages, "メニュー1", "寸法" and "作図"; the template script and two scripts of the user's
// own on the simulated disk.
class ScreenMenuEntryTest : public ::testing::Test {
 protected:
  // A script already registered in the common folder, used as the file of the line that
  // SetRegisteredLine writes.
  static constexpr char kOldFile[] = "031111000000.VBS";

  // Members are built in declaration order, so subsystemWindows_ exists before scenario_ is given
  // it; view_ comes later but only its address is taken, in the body.
  ScreenMenuEntryTest() : scenario_(subsystemWindows_), grid_(ScreenMenu::InitialGrid()) {
    subsystemWindows_.calls = &view_.calls;
    scenario_.StartProgram();
    // Column 0 is left as it is and columns 1 to 3 become the pages; row 0 holds each page's name
    // and every other row holds the blank cell.
    grid_.SetColumns(4);
    // The range-for initializer counts page 1, 2, 3 beside the names, so "寸法" is column 2 and "作図"
    // is column 3.
    for (int page = 1; const char* name : {"メニュー1", "寸法", "作図"}) {
      grid_.SetText(0, page, name);
      grid_.SetColumnKey(page, name);
      for (int row = 1; row < kScreenMenuRows; ++row) grid_.SetData(row, page, kBlankScreenMenuCell);
      ++page;
    }
    scenario_.Sim().files.CreateFolder("C:\\Data");
    // Each user file holds its own path as its text, so reading a copy later shows which source it
    // came from.
    for (const char* path : {"C:\\Data\\線分.vbs", "C:\\Data\\円弧.txt"}) {
      scenario_.Machine().WriteText(path, path);
    }
    scenario_.Machine().WriteText(Common() + "Template.vbs", "' template");
    scenario_.Machine().WriteText(Common() + kOldFile, "' old");
  }

  App& Program() { return scenario_.Program(); }
  const std::string& Common() { return Program().CommonFolder; }
  bool InCommon(const std::string& name) { return scenario_.Sim().files.Exists(Common() + name); }
  // Every call builds a fresh entry on the shared grid and view.
  ScreenMenuEntry Open(int row, int column) {
    return ScreenMenuEntry(Program(), grid_, row, column, view_);
  }
  // Line 5 of "寸法": runs the old file and jumps to "作図".
  void SetRegisteredLine() {
    grid_.SetText(5, 2, " 寸法記入");
    // The six fields are the command "DIM｜X" (a full-width bar standing for "|"), option 1, the
    // file, the jump page "作図", auto-return 1 and heading 0.
    grid_.SetData(5, 2, std::string("DIM｜X|1|") + kOldFile + "|作図|1|0");
  }

  RecordingSubsystemWindows subsystemWindows_;
  testing::CadScenario scenario_;
  GridModel grid_;
  RecordingEntryView view_;
};

TEST_F(ScreenMenuEntryTest, AnEmptyLineOpensBlankAndOkStaysOffUntilANameIsTyped) {
  ScreenMenuEntry entry = Open(1, 1);
  ScreenMenuEntryFields& fields = entry.Fields();
  EXPECT_EQ(fields.name, "");
  EXPECT_EQ(fields.option, 0);
  EXPECT_EQ(fields.jumpEntry, 0);
  // Index 0 is "なし", followed by every page except the entry's own column 1.
  EXPECT_EQ(fields.jumpList, (std::vector<std::string>{"なし", "寸法", "作図"}));
  EXPECT_FALSE(fields.heading);
  EXPECT_FALSE(fields.autoReturn);
  EXPECT_FALSE(entry.OkEnabled());
  EXPECT_FALSE(entry.BrowseEnabled());
  // Enter reaches OK with its button disabled: nothing is written.
  fields.name = "  ";
  EXPECT_FALSE(entry.OkEnabled());
  EXPECT_FALSE(entry.Ok());
  EXPECT_EQ(grid_.Data(1, 1), kBlankScreenMenuCell);
  fields.name = " 線分 ";
  fields.option = 1;
  EXPECT_TRUE(entry.OkEnabled());
  // With a name and option 1 set, both OK and Browse come on.
  EXPECT_TRUE(entry.BrowseEnabled());
}

TEST_F(ScreenMenuEntryTest, ALineOpensWithItsFieldsAndTheOtherPagesToJumpTo) {
  SetRegisteredLine();
  ScreenMenuEntry entry = Open(5, 2);
  const ScreenMenuEntryFields& fields = entry.Fields();
  EXPECT_EQ(fields.name, "寸法記入");
  EXPECT_EQ(fields.command, "DIM|X");
  EXPECT_EQ(fields.option, 1);
  EXPECT_EQ(fields.fileName, kOldFile);
  EXPECT_TRUE(fields.autoReturn);
  EXPECT_FALSE(fields.heading);
  EXPECT_EQ(fields.jumpList, (std::vector<std::string>{"なし", "メニュー1", "作図"}));
  // jumpEntry indexes jumpList, and "作図" is index 2 because the entry's own page "寸法" is left out.
  EXPECT_EQ(fields.jumpList[fields.jumpEntry], "作図");
  // A jump to a page that is not offered (its own, or one since deleted) shows as none.
  for (const char* jump : {"寸法", "消えた"}) {
    // An empty command, option 0, no file, the jump page, auto-return 1 and heading 1.
    grid_.SetData(6, 2, "|0||" + std::string(jump) + "|1|1");
    ScreenMenuEntry heading = Open(6, 2);
    EXPECT_EQ(heading.Fields().jumpEntry, 0) << jump;
    EXPECT_TRUE(heading.Fields().heading);
  }
}

TEST_F(ScreenMenuEntryTest, OkWritesAnEntryWithItsBlankOrAHeadingInBold) {
  for (bool heading : {false, true}) {
    SCOPED_TRACE(heading ? "heading" : "entry");
    ScreenMenuEntry entry = Open(3, 1);
    ScreenMenuEntryFields& fields = entry.Fields();
    fields.name = "  作図 ";
    fields.command = "$CASE(\"a|b\",\"c\")";
    fields.jumpEntry = 2;
    fields.autoReturn = true;
    fields.heading = heading;
    ASSERT_TRUE(entry.Ok());
    EXPECT_EQ(entry.Result(), kEntryAccepted);
    // A plain entry gets one leading space before the trimmed name, while a heading has no space
    // and is bold instead.
    EXPECT_EQ(grid_.Text(3, 1), heading ? "作図" : " 作図");
    EXPECT_EQ(grid_.Cell(3, 1).bold, heading);
    // The "|" inside the command is stored as full-width "｜" so the six-field split stays whole,
    // and jumpEntry 2 is stored as the page name "作図".
    EXPECT_EQ(grid_.Data(3, 1),
              std::string("$CASE(\"a｜b\",\"c\")|0||作図|1|") + (heading ? "1" : "0"));
  }
}

TEST_F(ScreenMenuEntryTest, APipeInTheNameIsRefusedWithTheDialogShownAgainEvenWhenTheMessageFails) {
  SetRegisteredLine();
  const std::string before = grid_.Data(5, 2);
  ScreenMenuEntry entry = Open(5, 2);
  entry.Fields().name = "寸法|記入";
  EXPECT_FALSE(entry.Ok());
  const auto& shown = scenario_.Sim().ui.Shown();
  ASSERT_EQ(shown.size(), 1u);
  // One refused attempt shows one message with the app title.
  EXPECT_EQ(shown[0].text, "コマンド名にパイプ文字「|」は使えません。");
  EXPECT_EQ(shown[0].style, 48);
  EXPECT_EQ(shown[0].title, Program().AppTitle);
  // The next message call raises, yet Ok still refuses and still runs Hide, Show and FocusName
  // again, as the log shows.
  scenario_.Sim().failures.Fail("acShowMessage", sim::Failure::Raise, 1);
  EXPECT_FALSE(entry.Ok());
  EXPECT_EQ(view_.calls, (std::vector<std::string>{"Hide", "Show", "FocusName", "Hide", "Show",
                                                    "FocusName"}));
  // Refusals write nothing: the cell, its text and the old file stay, and the entry stays open for
  // another try.
  EXPECT_EQ(entry.Result(), kEntryCancelled);
  EXPECT_EQ(grid_.Data(5, 2), before);
  EXPECT_EQ(grid_.Text(5, 2), " 寸法記入");
  EXPECT_TRUE(InCommon(kOldFile));

  entry.Fields().name = "寸法記入2";
  ASSERT_TRUE(entry.Ok());
  // Only the name changed, so the data stays the same and the text takes the new name with its
  // leading space.
  EXPECT_EQ(grid_.Data(5, 2), before);
  EXPECT_EQ(grid_.Text(5, 2), " 寸法記入2");
}

TEST_F(ScreenMenuEntryTest, RunningAFileWithoutOneMakesAScriptFromTheTemplateAndOpensItToEdit) {
  ScreenMenuEntry entry = Open(2, 3);
  entry.Fields().name = "新しいスクリプト";
  entry.Fields().option = 1;
  ASSERT_TRUE(entry.Ok());
  EXPECT_EQ(entry.Result(), kEntryAcceptedWithNewScript);
  // The new file name is the timestamp name plus ".VBS", and the template's text is copied into
  // that file.
  EXPECT_EQ(grid_.Data(2, 3), "|1|041207153012.VBS||0|0");
  EXPECT_EQ(scenario_.Machine().ReadText(Common() + "041207153012.VBS"), "' template");
  const auto& requests = scenario_.Sim().shell.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].verb, "edit");
  // The file is passed to the shell in quotes with the verb "edit".
  EXPECT_EQ(requests[0].file, "\"" + Common() + "041207153012.VBS\"");
  EXPECT_EQ(requests[0].showCommand, 1);
}

TEST_F(ScreenMenuEntryTest, BrowsingTwiceThenCancellingLeavesOnlyTheLinesOldFile) {
  SetRegisteredLine();
  const std::string before = grid_.Data(5, 2);
  ScreenMenuEntry entry = Open(5, 2);
  view_.choices = {"C:\\Data\\線分.vbs", "C:\\Data\\円弧.txt"};
  // Each browse copies the chosen file into the common folder under a new timestamp name.
  entry.Browse();
  std::string first = entry.Fields().fileName;
  EXPECT_EQ(first, "041207153012.VBS");
  EXPECT_TRUE(InCommon(first));
  entry.Browse();
  std::string second = entry.Fields().fileName;
  // The source extension ".txt" becomes ".TXT", and the name part moves on because the first name
  // is taken.
  EXPECT_EQ(second.substr(12), ".TXT");
  EXPECT_NE(second.substr(0, 12), first.substr(0, 12));
  // The earlier copy is deleted once a newer one replaces it.
  EXPECT_FALSE(InCommon(first));
  EXPECT_EQ(scenario_.Machine().ReadText(Common() + second), "C:\\Data\\円弧.txt");
  // The line already had a name, so browsing leaves it as it is.
  EXPECT_EQ(entry.Fields().name, "寸法記入");
  // Cancel deletes the pending copy and leaves the old file and the cell as they were.
  entry.Cancel();
  EXPECT_FALSE(InCommon(second));
  EXPECT_TRUE(InCommon(kOldFile));
  EXPECT_EQ(entry.Result(), kEntryCancelled);
  EXPECT_EQ(grid_.Data(5, 2), before);
}

TEST_F(ScreenMenuEntryTest, ABrowsedCopyNamesAnUnnamedLineAndReplacesTheOldFileOnOk) {
  // An unnamed line that already runs kOldFile.
  grid_.SetData(7, 1, std::string("|1|") + kOldFile + "||0|0");
  ScreenMenuEntry entry = Open(7, 1);
  // Cancelled, and a file that cannot be copied: nothing changes.
  view_.choices = {std::nullopt, "C:\\Data\\ない.vbs", "C:\\Data\\線分.vbs"};
  entry.Browse();
  entry.Browse();
  EXPECT_EQ(entry.Fields().fileName, kOldFile);
  EXPECT_EQ(entry.Fields().name, "");
  entry.Browse();
  // With no name set, the browsed file's base name without its extension names the line.
  EXPECT_EQ(entry.Fields().name, "線分");
  // The copy made a moment ago, chosen again, is copied before it goes.
  view_.choices = {Common() + entry.Fields().fileName};
  std::string earlier = entry.Fields().fileName;
  entry.Browse();
  std::string copied = entry.Fields().fileName;
  EXPECT_NE(copied, earlier);
  EXPECT_FALSE(InCommon(earlier));
  EXPECT_EQ(scenario_.Machine().ReadText(Common() + copied), "C:\\Data\\線分.vbs");
  ASSERT_TRUE(entry.Ok());
  EXPECT_EQ(entry.Result(), kEntryAccepted);
  // Ok deletes the replaced old file and keeps the copy, and no editor opens because the file came
  // from browsing.
  EXPECT_FALSE(InCommon(kOldFile));
  EXPECT_TRUE(InCommon(copied));
  EXPECT_EQ(grid_.Text(7, 1), " 線分");
  EXPECT_EQ(grid_.Data(7, 1), "|1|" + copied + "||0|0");
  EXPECT_TRUE(scenario_.Sim().shell.Requests().empty());
}

TEST_F(ScreenMenuEntryTest, TheEditorChoiceRunsWhileTheDialogIsHidden) {
  ScreenMenuEntry entry = Open(1, 1);
  entry.ChangeEditor();
  // The editor choice runs between Hide and Show.
  EXPECT_EQ(view_.calls, (std::vector<std::string>{"Hide", "ChooseScriptEditor", "Show"}));
}

TEST(ScreenMenuEntryHelpTest, TheHelpTextsQuoteWithDoubleQuotesAndNameTheCommonFolder) {
  // The command help is eight CRLF-separated lines.
  std::vector<std::string> lines = Split(ScreenMenuCommandHelp(), "\r\n");
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[3], "書式②：$CASE(\"待機プロンプトリスト\",\"送信文字列リスト\")");
  // The file help quotes the folder it is given in its third paragraph.
  std::vector<std::string> paragraphs = Split(ScreenMenuFileHelp("C:\\Tolvane\\CommonFiles\\"),
                                              "\r\n\r\n");
  ASSERT_EQ(paragraphs.size(), 3u);
  EXPECT_EQ(paragraphs[2],
            "※登録ファイルおよびTemplate.vbsは「C:\\Tolvane\\CommonFiles\\」に格納されています。");
}

}  // namespace
}  // namespace tolvane
