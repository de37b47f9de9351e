/*
 * Tests ScreenMenuActions, which carries out the screen menu's popup, page and toolbar tools on a
 * ScreenMenu grid. Row 0 names the pages, one column each from column 1, and rows 1 to 48 hold
 * lines whose "|"-separated fields carry a command, a file flag, a file name in the common folder
 * and a page to jump to. Line edits and file drops keep each line's file its own and follow
 * references to a moved file, and page deletes and renames follow jumps to that page. Every change
 * is saved, which Saved checks by reloading. ScreenMenuJumpTest drives the jump to another page
 * and the way back through the option palette's tick.
 */
#include "toolbox/screen_menu_actions.h"

#include <gtest/gtest.h>

#include "common/cad_scenario.h"
#include "tables/popup_menu.h"
#include "toolbox/option_palette.h"
#include "toolbox/toolbox_view_fixture.h"

namespace tolvane {
namespace {

// Folder holding the lines' files; kScript is a file name registered on lines.
constexpr char kCommon[] = "C:\\Tolvane\\CommonFiles\\";
constexpr char kScript[] = "041207150000.VBS";

// Logs each EditMenuEntry call as "row,column" and answers it with entryResult. It answers AskText
// with answer and keeps each pair of scroll-button states shown.
class RecordingMenuView : public ScreenMenuActionsView {
 public:
  int entryResult = 0;
  std::optional<std::string> answer;
  std::vector<std::string> entries;
  std::vector<std::pair<bool, bool>> scrollButtons;

  int EditMenuEntry(int row, int column) override {
    entries.push_back(std::to_string(row) + "," + std::to_string(column));
    return entryResult;
  }
  std::optional<std::string> AskText(const std::string&, const std::string&,
                                     const std::string&) override {
    return answer;
  }
  void ResetLayerAndOptionRows() override {}
  void ResizeForm() override {}
  void ShowScrollButtons(bool up, bool down) override { scrollButtons.emplace_back(up, down); }
};

class ScreenMenuActionsTest : public ::testing::Test {
 protected:
  // scenario_ comes first among the members, so the program exists when menu_, toolBox_ and
  // actions_ are built with it.
  ScreenMenuActionsTest()
      : menu_(scenario_.Program()),
        toolBox_(scenario_.Program(), toolBoxView_),
        actions_(scenario_.Program(), menu_, toolBox_, view_) {
    scenario_.StartProgram();
    scenario_.StartCad();
    scenario_.Run(1);
    scenario_.Sim().files.CreateFolder("C:\\Tolvane\\Temporary");
    menu_.Load();
    actions_.BuildBands();
  }

  App& Program() { return scenario_.Program(); }
  GridModel& Grid() { return menu_.Grid(); }
  // Pages "メニュー1", "寸法", "文字" … in that order, the first shown.
  void AddPages(std::initializer_list<const char*> names) {
    // Each page gets a column keyed by its name and blank data on every line. The tabs are then
    // rebuilt and the first page is shown.
    for (const char* name : names) {
      int column = Grid().Columns();
      Grid().SetColumns(column + 1);
      Grid().SetText(0, column, name);
      Grid().SetColumnKey(column, name);
      for (int row = 1; row < Grid().Rows(); ++row) Grid().SetData(row, column, kBlankScreenMenuCell);
    }
    menu_.SmenuMakeTabs();
    menu_.SmenuChangeGroup("メニュー1");
  }
  void SetLine(int row, const std::string& text, const MenuCellFields& fields, int column = 1) {
    // SmenuCatCellData joins the fields with bars; Line splits them back with SmenuSplitCellData.
    Grid().Cell(row, column) = {text, SmenuCatCellData(fields), false};
  }
  MenuCellFields Line(int row, int column = 1) { return SmenuSplitCellData(Grid(), row, column); }
  void Tool(const char* band, const char* name, int row = 0) {
    // Row 0 keeps the grid's current row, for tools that need no line.
    if (row > 0) Grid().SetRow(row);
    actions_.OnToolClick(band, *menu_.Bar().GetBand(band).FindTool(name));
  }
  bool Exists(const std::string& name) { return scenario_.Sim().files.Exists(kCommon + name); }
  void AnswerNextMessage(int answer) { scenario_.Sim().ui.ScriptAnswer(answer); }
  const std::vector<sim::ShownBox>& Shown() { return scenario_.Sim().ui.Shown(); }
  // The menu as the file keeps it.
  GridModel Saved() {
    // A fresh menu loaded from the file shows exactly what was saved.
    ScreenMenu again(Program());
    again.Load();
    return again.Grid();
  }

  testing::CadScenario scenario_;
  testing::RecordingToolBoxView toolBoxView_;
  RecordingMenuView view_;
  ScreenMenu menu_;
  ToolBox toolBox_;
  ScreenMenuActions actions_;
};

TEST_F(ScreenMenuActionsTest, CopiedLinePastedTwiceGetsTwoCopiesOfItsFile) {
  scenario_.Machine().WriteText(kCommon + std::string(kScript), "MsgBox 1");
  // Field 1 set to "1" marks a line with a file, and field 2 names that file.
  SetLine(1, " 線", {"", "1", kScript, "", "0", "0"});
  Tool("bndPopup", "Copy", 1);
  Tool("bndPopup", "Paste", 2);
  Tool("bndPopup", "Paste", 3);
  // Each paste copies the file under a new 16-character name, the length of kScript, different
  // from the other paste and from the original. The copied line keeps its own file.
  std::string second = Line(2)[2];
  std::string third = Line(3)[2];
  EXPECT_EQ(second.size(), 16u);
  EXPECT_NE(second, third);
  EXPECT_NE(second, kScript);
  for (const std::string& name : {std::string(kScript), second, third}) {
    EXPECT_EQ(scenario_.Machine().ReadText(kCommon + name), "MsgBox 1") << name;
  }
  EXPECT_EQ(Grid().Text(3, 1), " 線");
  EXPECT_EQ(Line(1)[2], kScript);
  EXPECT_EQ(Saved().Data(3, 1), Grid().Data(3, 1));
}

TEST_F(ScreenMenuActionsTest, CutLinePastedRewritesTheReferencesToItsFileOnce) {
  scenario_.Machine().WriteText(kCommon + std::string(kScript), "MsgBox 1");
  std::string reference = "\\" + std::string(kScript);
  // The file is referenced as "\<name>" from a surge key, a short command and an InCommand entry.
  // The LINE entries refer to no file and are left alone.
  Program().surgeKeys[10][1] = reference + " ";
  Program().shortCommands = {{"S", reference, "スクリプト"}, {"L", "LINE ", "線"}};
  Program().ini.WriteIni("InCommand", "01", "0|スクリプト|" + reference);
  Program().ini.WriteIni("InCommand", "02", "1|線|LINE_");
  SetLine(1, " 線", {"$WAIT(\"a|b\")", "1", kScript, "", "0", "0"});

  // Cut removes the file and blanks the line; paste then recreates the file under a new name.
  Tool("bndPopup", "Cut", 1);
  EXPECT_FALSE(Exists(kScript));
  EXPECT_EQ(Grid().Cell(1, 1), (GridCell{"", kBlankScreenMenuCell, false}));
  Tool("bndPopup", "Paste", 5);
  std::string moved = "\\" + Line(5)[2];
  // A quoted bar inside the command survives the split into fields.
  EXPECT_EQ(Line(5)[0], "$WAIT(\"a|b\")");
  // Every reference now names the moved file. This covers the surge key with its trailing blank,
  // its Key2 entry with "_" for the blank, the short command in memory and in ShortCmd, the
  // InCommand entry, and the main popup band's tool.
  EXPECT_EQ(Program().surgeKeys[10][1], moved + " ");
  std::string stored;
  Program().ini.ReadIni("Key2", "A", stored);
  EXPECT_EQ(stored, moved + "_");
  EXPECT_EQ(Program().shortCommands[0].Command, moved);
  Program().ini.ReadIni("ShortCmd", "01", stored);
  EXPECT_EQ(stored, "S|" + moved + "|スクリプト");
  Program().ini.ReadIni("InCommand", "01", stored);
  EXPECT_EQ(stored, "0|スクリプト|" + moved);
  EXPECT_EQ(Program().actMain.GetBand(kPopMainBand).Tools()[0].command, moved);

  // A second paste of the same cut works as a copy: it makes a new file, and the references stay
  // with the first paste's file.
  Tool("bndPopup", "Paste", 6);
  EXPECT_NE(Line(6)[2], Line(5)[2]);
  EXPECT_TRUE(Exists(Line(6)[2]));
  EXPECT_EQ(Program().surgeKeys[10][1], moved + " ");
}

TEST_F(ScreenMenuActionsTest, CutLineWithoutFilePastesWithAnEmptyFileField) {
  SetLine(1, " 線", {"LINE ", "0", "", "", "0", "0"});
  Tool("bndPopup", "Cut", 1);
  Tool("bndPopup", "Paste", 2);
  // The six fields are joined with bars, with the file field empty.
  EXPECT_EQ(Grid().Data(2, 1), "LINE |0|||0|0");
}

TEST_F(ScreenMenuActionsTest, PastingOverALineAsksFirstAndCancelKeepsIt) {
  SetLine(1, " 線", {"LINE ", "0", "", "", "0", "0"});
  SetLine(2, " 円", {"CIRCLE ", "0", "", "", "0", "0"});
  Tool("bndPopup", "Copy", 1);
  AnswerNextMessage(2);
  Tool("bndPopup", "Paste", 2);
  EXPECT_EQ(Shown().back().text, "貼り付け先には既にデータが存在します。\r\n内容を上書きしてもよろしいですか？");
  EXPECT_EQ(Shown().back().style, 49);
  EXPECT_EQ(Grid().Text(2, 1), " 円");
  EXPECT_FALSE(menu_.busy);
}

TEST_F(ScreenMenuActionsTest, LinesShiftOnInsertAndDeleteAndTheFallingLineTakesItsFile) {
  scenario_.Machine().WriteText(kCommon + std::string(kScript), "");
  SetLine(1, " 線", {"LINE ", "0", "", "", "0", "0"});
  SetLine(2, "見出し", {"", "0", "", "", "0", "1"});
  Grid().Cell(2, 1).bold = true;
  Tool("bndPopup", "LineInsert", 1);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(Grid().Cell(1, 1), (GridCell{"", kBlankScreenMenuCell, false}));
  EXPECT_EQ(Grid().Text(2, 1), " 線");
  EXPECT_TRUE(Grid().Cell(3, 1).bold);
  EXPECT_EQ(Saved().Text(3, 1), "見出し");

  // The last line now holds a line with a file. Answering 1 lets it fall off the end, and its file
  // goes with it.
  SetLine(48, " 最後", {"", "1", kScript, "", "0", "0"});
  AnswerNextMessage(1);
  Tool("bndPopup", "LineInsert", 1);
  EXPECT_EQ(Shown().back().text,
            "最終行にはデータが存在します。\r\n最終行のデータが消えますが、実行してもよろしいですか？");
  EXPECT_FALSE(Exists(kScript));
  EXPECT_EQ(Grid().Text(4, 1), "見出し");

  AnswerNextMessage(1);
  Tool("bndPopup", "LineDelete", 3);
  EXPECT_EQ(Grid().Text(3, 1), "見出し");
  EXPECT_EQ(Grid().Cell(48, 1), (GridCell{"", kBlankScreenMenuCell, false}));
}

// While a question is open the mouse may pass over the layer palette, which sets the menu's row
// to 0: the action still works on the line it was started on, never on the row of page names.
TEST_F(ScreenMenuActionsTest, AnActionThatAsksWorksOnTheLineItWasStartedOn) {
  for (const char* tool : {"LineInsert", "LineDelete"}) {
    SCOPED_TRACE(tool);
    // Every line is filled, so both tools ask first.
    for (int row = 1; row <= 48; ++row) {
      SetLine(row, " " + std::to_string(row), {"LINE ", "0", "", "", "0", "0"});
    }
    AnswerNextMessage(1);
    // While the question shows, the row moves to the page-name row.
    scenario_.Sim().ui.WhileNextBoxShows([&] { Grid().SetRow(0); });
    Tool("bndPopup", tool, 5);
    EXPECT_EQ(Grid().Text(0, 1), "メニュー1");
    EXPECT_EQ(Grid().Text(4, 1), " 4");
    EXPECT_NE(Grid().Text(5, 1), " 5");
    EXPECT_EQ(Saved().Text(0, 1), "メニュー1");
  }
}

// PrepareMenu enables FileEdit for the line with a file and Embbeded for the $WAIT line without
// one, and neither for a plain command. Paste stays off until a line is copied.
TEST_F(ScreenMenuActionsTest, TheLineMenuEnablesWhatTheLineCanDo) {
  struct Case {
    MenuCellFields line;
    bool fileEdit;
    bool embedded;
  };
  const Case cases[] = {
      {{"LINE ", "0", "", "", "0", "0"}, false, false},
      {{"$WAIT(\"x\")", "0", "", "", "0", "0"}, false, true},
      {{"$WAIT(\"x\")", "1", kScript, "", "0", "0"}, true, false},
  };
  Band& popup = menu_.Bar().GetBand("bndPopup");
  for (const Case& c : cases) {
    SetLine(1, " x", c.line);
    Grid().SetRow(1);
    actions_.PrepareMenu("bndPopup");
    EXPECT_EQ(popup.Enabled("FileEdit"), c.fileEdit) << c.line[0];
    EXPECT_EQ(popup.Enabled("Embbeded"), c.embedded) << c.line[0];
    EXPECT_FALSE(popup.Enabled("Paste"));
  }
  Tool("bndPopup", "Copy", 1);
  actions_.PrepareMenu("bndPopup");
  EXPECT_TRUE(popup.Enabled("Paste"));
}

TEST_F(ScreenMenuActionsTest, DeletingAPageClearsTheJumpsToItAndRemovesItsFiles) {
  // Pages メニュー1, 寸法 and 文字 sit in columns 1 to 3.
  AddPages({"寸法", "文字"});
  scenario_.Machine().WriteText(kCommon + std::string(kScript), "");
  SetLine(1, " 寸法へ", {"DIM ", "0", "", "寸法", "1", "0"}, 1);
  SetLine(2, " 文字へ", {"", "0", "", "文字", "1", "0"}, 1);
  SetLine(1, " 実行", {"", "1", kScript, "", "0", "0"}, 2);
  menu_.SmenuChangeGroup("寸法");
  AnswerNextMessage(1);
  Tool("bndPopupTab", "GroupDelete");
  EXPECT_EQ(Shown().back().text,
            "グループ「寸法」を本当に削除してもよろしいですか？\r\n※登録ファイルも一緒に削除されます。");
  EXPECT_EQ(Grid().Columns(), 3);
  // The jump to the deleted page is cleared together with the flag beside it, while the jump to 文字
  // stays. The page's file is removed and its right neighbour 文字 is shown.
  EXPECT_EQ(Line(1), (MenuCellFields{"DIM ", "0", "", "", "0", "0"}));
  EXPECT_EQ(Line(2)[3], "文字");
  EXPECT_FALSE(Exists(kScript));
  EXPECT_EQ(menu_.CurrentGroup(), "文字");
  EXPECT_EQ(menu_.Bar().GetBand("bndTab").Tools().size(), 2u);
  EXPECT_EQ(Saved().Columns(), 3);

  AnswerNextMessage(1);
  Tool("bndPopupTab", "GroupDelete");
  EXPECT_EQ(menu_.CurrentGroup(), "メニュー1");  // the last page went: the new last one shows
  // With one page left, deleting is refused with a message and no question.
  Tool("bndPopupTab", "GroupDelete");
  EXPECT_EQ(Shown().back().text, "最後のグループは削除出来ません。");
  EXPECT_EQ(Grid().Columns(), 2);
}

TEST_F(ScreenMenuActionsTest, RenamingAPageFollowsItsJumpsAndRefusesTakenNames) {
  AddPages({"寸法"});
  SetLine(1, " 寸法へ", {"", "0", "", "寸法", "0", "0"});
  menu_.SmenuChangeGroup("寸法");
  // Bars and surrounding blanks are removed, leaving the page's own name, so nothing changes.
  view_.answer = " 寸|法 ";
  Tool("bndPopupTab", "GroupEdit");
  EXPECT_EQ(Grid().Columns(), 3);
  EXPECT_EQ(Line(1)[3], "寸法");  // the bar removed, the same name: nothing to do

  view_.answer = "メニュー1";
  Tool("bndPopupTab", "GroupEdit");
  EXPECT_EQ(Shown().back().text, "同じ名称のグループが既に存在します。");

  view_.answer = "寸法線";
  Tool("bndPopupTab", "GroupEdit");
  // A free name renames the page, its column key, its tab and every jump to it.
  EXPECT_EQ(Line(1)[3], "寸法線");
  EXPECT_EQ(menu_.CurrentGroup(), "寸法線");
  EXPECT_EQ(Grid().ColumnOfKey("寸法線"), 2);
  EXPECT_TRUE(menu_.Bar().GetBand("bndTab").Checked("寸法線"));
  EXPECT_EQ(Saved().Text(0, 2), "寸法線");
}

TEST_F(ScreenMenuActionsTest, NewPagesStandBeforeOrAfterAndPagesMove) {
  Tool("bndPopupTab", "GroupInsertDown");
  // InsertDown adds a page after the current one, InsertUp before it.
  Tool("bndPopupTab", "GroupInsertUp");
  // メニュー1, 新規2, 新規1 with 新規2 shown.
  EXPECT_EQ(menu_.CurrentGroup(), "新規2");
  EXPECT_EQ(Grid().Text(0, 2), "新規2");
  EXPECT_EQ(Grid().Data(48, 2), kBlankScreenMenuCell);

  // PopupGroupMove lists "before" each page, with ids from 4000, then "to end". Moving before
  // itself or before its right-hand neighbour would change nothing, so both items are disabled.
  actions_.PrepareMenu("PopupGroupMove");
  const std::vector<tolvane::Tool>& items = menu_.Bar().GetBand("PopupGroupMove").Tools();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].caption, "「メニュー1」の前に移動");
  EXPECT_EQ(items[0].id, 4000);
  EXPECT_TRUE(items[0].enabled);
  EXPECT_FALSE(items[1].enabled);  // itself
  EXPECT_FALSE(items[2].enabled);  // its right-hand neighbour
  EXPECT_EQ(items[3].caption, "末尾に移動");
  EXPECT_TRUE(items[3].enabled);

  tolvane::Tool toEnd = items[3];
  actions_.OnToolClick("PopupGroupMove", toEnd);
  EXPECT_EQ(Grid().Text(0, 3), "新規2");
  EXPECT_EQ(menu_.CurrentGroup(), "新規2");
  actions_.PrepareMenu("PopupGroupMove");
  // Now last, the page cannot move to the end.
  EXPECT_FALSE(menu_.Bar().GetBand("PopupGroupMove").Tools().back().enabled);
  EXPECT_EQ(Saved().Text(0, 3), "新規2");
}

TEST_F(ScreenMenuActionsTest, ADroppedFileIsRegisteredOnTheLineUnderThePointer) {
  scenario_.Machine().WriteText("C:\\Tolvane\\circle.vbs", "MsgBox 2");
  scenario_.Machine().WriteText("C:\\Tolvane\\noext", "");
  // The line under the pointer is remembered from the drag.
  actions_.OnDragOver(4);
  // Dropping two files at once registers nothing and opens no entry dialog.
  actions_.OnFileDrop({"C:\\Tolvane\\circle.vbs", "C:\\Tolvane\\noext"});
  EXPECT_TRUE(view_.entries.empty());

  actions_.OnFileDrop({"C:\\Tolvane\\noext"});
  EXPECT_EQ(Shown().back().text, "拡張子が無いファイルは登録出来ません。");
  EXPECT_EQ(Grid().Data(4, 1), kBlankScreenMenuCell);

  view_.entryResult = 1;
  // entryResult 1 accepts the dialog. The line is named after the file with a leading blank and
  // marked as having a file, and the file is copied into the common folder under a new .VBS name.
  actions_.OnFileDrop({"C:\\Tolvane\\circle.vbs"});
  EXPECT_EQ(view_.entries, std::vector<std::string>{"4,1"});
  EXPECT_EQ(Grid().Text(4, 1), " circle");
  MenuCellFields line = Line(4);
  EXPECT_EQ(line[1], "1");
  EXPECT_EQ(line[2], "041207153012.VBS");
  EXPECT_EQ(scenario_.Machine().ReadText(kCommon + line[2]), "MsgBox 2");
  EXPECT_EQ(Saved().Data(4, 1), Grid().Data(4, 1));
  // The window came to the front for each drop's dialogs and belongs to the CAD again.
  EXPECT_EQ(toolBoxView_.broughtToFront, 2);
  EXPECT_EQ(toolBoxView_.owner, Program().RemoteBody->MainWindowHandle());

  // Dropped again on the same line: asked first, and the old file goes.
  AnswerNextMessage(1);
  // After the overwrite question is accepted, the line still names an existing file and only one
  // .VBS file remains in the folder.
  view_.entryResult = 0;
  actions_.OnFileDrop({"C:\\Tolvane\\circle.vbs"});
  EXPECT_EQ(Shown().back().text, "ドロップ先には既にデータが存在します。\r\n上書きしてもよろしいですか？");
  EXPECT_TRUE(Exists(Line(4)[2]));
  EXPECT_EQ(scenario_.Sim().files.List(kCommon, "*.VBS").size(), 1u);
  EXPECT_EQ(Saved().Data(4, 1), Grid().Data(4, 1));
}

TEST_F(ScreenMenuActionsTest, FilesThatCannotBeCopiedLeaveTheLinesAsTheyWere) {
  SetLine(1, " 線", {"", "1", kScript, "", "0", "0"});  // its file is missing
  // Its file cannot be copied, so Cut leaves the line as it is and puts nothing up to paste.
  Tool("bndPopup", "Cut", 1);
  EXPECT_EQ(Line(1)[2], kScript);
  actions_.PrepareMenu("bndPopup");
  EXPECT_FALSE(menu_.Bar().GetBand("bndPopup").Enabled("Paste"));

  std::string before = Grid().Data(1, 1);
  actions_.OnDragOver(1);
  AnswerNextMessage(1);
  // Dropping a missing file, after the overwrite question, leaves the line unchanged and opens no
  // entry dialog.
  actions_.OnFileDrop({"C:\\Tolvane\\missing.vbs"});
  EXPECT_EQ(Grid().Data(1, 1), before);
  EXPECT_TRUE(view_.entries.empty());
}

TEST_F(ScreenMenuActionsTest, HoverFollowsTheLinesOnlyWhileNoActionRuns) {
  actions_.OnHover(5);
  EXPECT_EQ(Grid().Row(), 5);
  actions_.OnHover(0);
  // Rows outside 1 to 48 are ignored, and so is every hover while busy is set.
  actions_.OnHover(49);
  EXPECT_EQ(Grid().Row(), 5);
  menu_.busy = true;
  actions_.OnHover(6);
  EXPECT_EQ(Grid().Row(), 5);
  // At the top only the down button shows; at the bottom only the up button.
  actions_.OnScrolled(1, 20);
  actions_.OnScrolled(30, 48);
  EXPECT_EQ(view_.scrollButtons, (std::vector<std::pair<bool, bool>>{{false, true}, {true, false}}));
}

TEST_F(ScreenMenuActionsTest, ToolbarToolsCancelAndSendTheCadsOwnKeys) {
  Tool("bndTool", "Properties");
  Tool("bndTool", "NextDwg");
  auto& component = static_cast<sim::SimComponent&>(*Program().RemoteBody);
  // Properties and NextDwg send the CAD's own keys to the component.
  EXPECT_EQ(component.SentKeys(), (std::vector<std::string>{"^1", "^{TAB}"}));
  scenario_.Cad().Post("LINE ");
  // Cancel during LINE brings the command prompt back within 100 steps.
  Tool("bndTool", "Cancel");
  scenario_.Run(100);
  EXPECT_EQ(scenario_.Cad().Prompt(), "ｺﾏﾝﾄﾞ:");
}

// The jump and the way back, driven by the prompt timer as the toolbox runs it.
class ScreenMenuJumpTest : public ScreenMenuActionsTest {
 protected:
  class Panes : public OptionPaletteView {
   public:
    bool optionPane = false;
    void SetOptions(const std::vector<std::string>&) override {}
    void ShowOptionPane(bool shown) override { optionPane = shown; }
    bool LayerPaneVisible() override { return !optionPane; }
    int CurrentRow() override { return 0; }
    void SetCurrentRow(int) override {}
    void ResetLayerAndMenuRows() override {}
  };

  // The return step is wired to the actions as the toolbox wires it, and AddPages adds 寸法 after
  // メニュー1.
  ScreenMenuJumpTest() : palette_(Program(), panes_) {
    palette_.SetReturnStep([this] { return actions_.ReturnArmed(); },
                           [this](const std::string& line) { actions_.ReturnStep(line); });
    AddPages({"寸法"});
  }
  void Tick() {
    // Lets the CAD run 100 steps, then reads its prompt once.
    scenario_.Run(100);
    palette_.OnTick();
  }

  Panes panes_;
  OptionPalette palette_;
};

TEST_F(ScreenMenuJumpTest, APlainCommandComesBackAtTheFirstIdleReading) {
  SetLine(3, " 線", {"^C^C_LINE ", "0", "", "寸法", "0", "0"});
  // The click shows 寸法 at once and starts the command, so the way back waits while the CAD is
  // busy.
  actions_.OnLineClick(3, 1, false);
  EXPECT_EQ(menu_.CurrentGroup(), "寸法");
  Tick();
  EXPECT_NE(scenario_.Cad().Prompt(), "ｺﾏﾝﾄﾞ:");
  EXPECT_EQ(menu_.CurrentGroup(), "寸法");
  scenario_.Cad().Post("^C");
  Tick();
  // The first idle reading after the cancel returns to メニュー1 and disarms the way back.
  EXPECT_EQ(menu_.CurrentGroup(), "メニュー1");
  EXPECT_FALSE(actions_.ReturnArmed());
}

TEST_F(ScreenMenuJumpTest, AScriptNeedsThreeIdleReadingsInARowEvenWithDetectionOff) {
  Program().settings.TvDetectCommandOption = 0;
  SetLine(3, " 実行", {"", "1", kScript, "寸法", "0", "0"});
  actions_.OnLineClick(3, 1, false);
  // A line with a file needs three idle readings in a row before the menu returns.
  EXPECT_EQ(menu_.returnIdleTicks, 3);
  Tick();
  Tick();
  scenario_.Cad().Post("LINE ");
  Tick();  // busy again: the count starts over
  scenario_.Cad().Post("^C");
  Tick();
  Tick();
  EXPECT_EQ(menu_.CurrentGroup(), "寸法");
  // The third idle reading in a row returns.
  Tick();
  EXPECT_EQ(menu_.CurrentGroup(), "メニュー1");
  EXPECT_FALSE(panes_.optionPane);
}

TEST_F(ScreenMenuJumpTest, AFurtherJumpKeepsTheFirstWayBack) {
  SetLine(1, " 寸法へ", {"", "0", "", "寸法", "0", "0"});
  SetLine(1, " 戻る", {"", "0", "", "メニュー1", "0", "0"}, 2);
  actions_.OnLineClick(1, 1, false);
  actions_.OnLineClick(1, 2, false);
  EXPECT_EQ(menu_.CurrentGroup(), "メニュー1");
  // The second jump keeps メニュー1, the group left by the first jump, as the way back, and no idle
  // count is set.
  EXPECT_EQ(menu_.returnGroup, "メニュー1");
  EXPECT_EQ(menu_.returnIdleTicks, 0);
}

}  // namespace
}  // namespace tolvane
