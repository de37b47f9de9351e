/*
 * Tests the surge-key, short-command and popup table editors, each built over a program started on
 * a given settings text and over a scripted view. A test writes the ini sections with Start,
 * builds an editor and drives it through Select, OnTool, SetChecked and Close. It then checks what
 * the view was asked, which message boxes the simulated UI showed, the grid texts and what ended
 * up in the ini. Surge-key and short-command edits reach the ini straight away, while popup
 * changes stay in the editor until Close rewrites the InCommand section. The view answers
 * EditEntry from a queue, so answers must be queued before the tool that opens the dialog.
 */
#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "common/cad_scenario.h"
#include "tables/popup_editor.h"
#include "tables/short_cmd_editor.h"
#include "tables/surge_key_editor.h"

namespace tolvane {
namespace {

// Answers the entry edit dialog as told (nothing: cancelled) and keeps what the editor asked.
class ScriptedEditorView : public TableEditorView {
 public:
  // Each EditEntry call takes the front answer; a nullopt answer, or an empty queue, cancels the
  // dialog.
  std::deque<std::optional<KeyEditValues>> answers;
  // Holds the mode and values the editor filled in before the answer overwrote them, so tests can
  // check how the dialog was opened.
  std::vector<std::pair<KeyEditMode, KeyEditValues>> opened;
  // Keeps Hide, Show and Print in the order they were called, so the print sequence can be
  // compared as a whole.
  std::vector<std::string> calls;

  // Records the values before replacing them, because the caller's values are passed by reference
  // and are changed on a confirmed answer.
  bool EditEntry(KeyEditMode mode, KeyEditValues& values) override {
    opened.emplace_back(mode, values);
    std::optional<KeyEditValues> answer;
    if (!answers.empty()) {
      answer = answers.front();
      answers.pop_front();
    }
    // On a cancel the caller's values stay as they were and false is returned.
    if (answer) values = *answer;
    return answer.has_value();
  }
  void Hide() override { calls.push_back("Hide"); }
  void Show() override { calls.push_back("Show"); }
  void PrintGrid(const std::string& title) override { calls.push_back("Print " + title); }
};

class TableEditorsTest : public ::testing::Test {
 protected:
  // The program started on settings holding these sections.
  void Start(const std::string& sections) {
    // The sections are appended after a fixed Properties section, and every line ends in CRLF as
    // the ini file expects.
    scenario_.Machine().WriteText(testing::kCommonIni,
                                  "[Properties]\r\nTvSearchAcadInterval=1000\r\n" + sections);
    // Must follow the write so that the program loads the settings it was given.
    scenario_.StartProgram();
  }

  App& Program() { return scenario_.Program(); }
  sim::SimUi& Ui() { return scenario_.Sim().ui; }
  // The value starts empty, so this alone cannot tell a missing key from a key written empty;
  // KeyPresent does that.
  std::string Stored(const std::string& section, const std::string& key) {
    std::string value;
    Program().ini.ReadIni(section, key, value);
    return value;
  }
  // Written, even when empty.
  bool KeyPresent(const std::string& section, const std::string& key) {
    // An absent key returns this default, while a key written empty returns an empty string, so
    // comparing against "?" shows whether the key exists.
    const char kMissing[] = "?";
    return Program().host.profile.GetString(section, key, kMissing, 64, testing::kCommonIni).text !=
           kMissing;
  }
  std::string IniText() { return scenario_.Machine().ReadText(testing::kCommonIni); }
  // Reads one column from row 0 through Rows() - 1, in the editor's display order.
  static std::vector<std::string> Column(const TableEditor& editor, int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < editor.Rows(); ++row) texts.push_back(editor.Text(row, column));
    return texts;
  }

  testing::CadScenario scenario_;
  ScriptedEditorView view_;
};

// Entries are stored as key|command|caption in the order L, C, M, with an empty 04 after the last,
// so the sorted display differs from the stored order.
constexpr char kThreeShortCommands[] =
    "[ShortCmd]\r\n01=L|_LINE_|線分\r\n02=C|_CIRCLE_|円\r\n03=M|_MOVE_|移動\r\n04=\r\n";

// The grid has 36 rows keyed 0 to 9 and then A to Z, so row 10 is A and row 35 is Z.
TEST_F(TableEditorsTest, TheSurgeKeyGridShowsTheTableUnderItsHeader) {
  Start("[Key1]\r\n5=_ZOOM_\r\nA=_ARC_\r\n[Key2]\r\n5=_NEVER_\r\nA=_ALL_\r\n");
  SurgeKeyEditor editor(Program(), view_);
  EXPECT_EQ(editor.Caption(), std::string("サージキー編集"));
  const std::vector<EditorColumn>& columns = editor.Columns();
  ASSERT_EQ(columns.size(), 5u);
  EXPECT_EQ(columns[0].caption, "キー");
  EXPECT_TRUE(columns[0].centred);
  EXPECT_EQ(columns[2].caption, "図形選択中");
  EXPECT_FALSE(columns[2].centred);
  ASSERT_EQ(editor.Rows(), 36);
  EXPECT_EQ(editor.Text(0, 0), "0");
  EXPECT_EQ(editor.Text(35, 0), "Z");
  // The stored trailing underscore of _ZOOM_ is shown as a space.
  EXPECT_EQ(editor.Text(5, 1), "_ZOOM ");
  // Key2's entry for 5 is not shown, because digit rows are locked in column 2.
  EXPECT_EQ(editor.Text(5, 2), "");
  EXPECT_EQ(editor.Text(10, 2), "_ALL ");
  EXPECT_TRUE(editor.Locked(9, 2));
  EXPECT_FALSE(editor.Locked(9, 1));
  // Row 10 holds a letter key, so column 4 is editable there, while row 9 is a digit locked only
  // in column 2.
  EXPECT_FALSE(editor.Locked(10, 4));
}

TEST_F(TableEditorsTest, AConfirmedSurgeKeyIsStoredAtOnceAndACancelledOneChangesNothing) {
  Start("[Key2]\r\nA=_ALL_\r\n");
  SurgeKeyEditor editor(Program(), view_);
  // The first Edit is cancelled and the second is confirmed.
  view_.answers = {std::nullopt, KeyEditValues{"A", "_WP ", ""}};
  editor.Select(10, 2);
  editor.OnTool("Edit");
  // A cancelled dialog leaves the stored value untouched.
  EXPECT_EQ(Stored("Key2", "A"), "_ALL_");
  editor.OnTool("Edit");
  ASSERT_EQ(view_.opened.size(), 2u);
  EXPECT_EQ(view_.opened[0].first, KeyEditMode::SurgeKey);
  // The dialog opens on the row's key, the shown command with its trailing space, and an empty
  // third value.
  EXPECT_EQ(view_.opened[0].second, (KeyEditValues{"A", "_ALL ", ""}));
  // The trailing space entered in the dialog is stored as an underscore.
  EXPECT_EQ(Stored("Key2", "A"), "_WP_");
  // Grid column 2 maps to index 1 of the program's surgeKeys row, which is updated along with the
  // ini.
  EXPECT_EQ(Program().surgeKeys[10][1], "_WP ");
  EXPECT_EQ(editor.Text(10, 2), "_WP ");
}

// Each pair is tried with an answer queued, so a dialog would have been confirmed had it opened.
TEST_F(TableEditorsTest, LockedCellsAndTheKeyColumnAreNotEdited) {
  Start("");
  SurgeKeyEditor editor(Program(), view_);
  // "5" under 図形選択中 and 寸法記入中, and the key "A" itself.
  for (auto [row, column] : {std::pair{5, 2}, std::pair{5, 4}, std::pair{10, 0}}) {
    view_.answers = {KeyEditValues{"5", "_X", ""}};
    editor.Select(row, column);
    editor.OnTool("Edit");
  }
  EXPECT_TRUE(view_.opened.empty());
  // Because no edit happened, the Key2 section is never created.
  EXPECT_EQ(IniText().find("[Key2]"), std::string::npos);
  EXPECT_EQ(Program().surgeKeys[5][1], "");
}

TEST_F(TableEditorsTest, ShortCommandsAreShownSortedByKey) {
  Start(kThreeShortCommands);
  ShortCmdEditor editor(Program(), view_);
  EXPECT_EQ(Column(editor, 0), (std::vector<std::string>{"C", "L", "M"}));
  EXPECT_EQ(Column(editor, 1), (std::vector<std::string>{"_CIRCLE ", "_LINE ", "_MOVE "}));
  EXPECT_EQ(Column(editor, 2), (std::vector<std::string>{"円", "線分", "移動"}));
  // With entries present, the first row is selected.
  EXPECT_EQ(editor.Row(), 0);
}

TEST_F(TableEditorsTest, DeletingTheFirstOfThreeShortCommandsMovesTheOthersUp) {
  Start(kThreeShortCommands);
  ShortCmdEditor editor(Program(), view_);
  editor.Select(1, 0);      // "L", entry 1
  editor.OnTool("Delete");  // answered No
  EXPECT_EQ(Program().shortCommands.size(), 3u);
  // Queues Yes for the next message box only; the earlier box got the default No.
  Ui().ScriptAnswer(mb::kYes);
  editor.OnTool("Delete");

  // Two boxes were shown: the refused one and the confirmed one.
  ASSERT_EQ(Ui().Shown().size(), 2u);
  EXPECT_EQ(Ui().Shown()[1].text, "コマンド「 L 」を削除してもよろしいですか？");
  EXPECT_EQ(Ui().Shown()[1].style, mb::kYesNo | mb::kExclamation | mb::kDefaultSecond);
  // The entries after the deleted one are renumbered down by one.
  EXPECT_EQ(Stored("ShortCmd", "01"), "C|_CIRCLE_|円");
  EXPECT_EQ(Stored("ShortCmd", "02"), "M|_MOVE_|移動");
  // The old last key is written empty rather than removed, keeping an empty key after the last
  // entry.
  EXPECT_TRUE(KeyPresent("ShortCmd", "03"));
  EXPECT_EQ(Stored("ShortCmd", "03"), "");
  ASSERT_EQ(Program().shortCommands.size(), 2u);
  EXPECT_EQ(Program().shortCommands[1].ShortKey, "M");
  // The rows remember their moved entries: editing "M" rewrites entry 2.
  EXPECT_EQ(Column(editor, 0), (std::vector<std::string>{"C", "M"}));
  // Row 1 now shows M, which was renumbered to 02, so the edit must go to 02 and not to its old
  // key 03.
  view_.answers = {KeyEditValues{"MV", "_MOVE", "移動"}};
  editor.Select(1, 0);
  editor.OnTool("Edit");
  EXPECT_EQ(Stored("ShortCmd", "02"), "MV|_MOVE|移動");
  // Entry 01 is not touched by the edit of row 1.
  EXPECT_EQ(Stored("ShortCmd", "01"), "C|_CIRCLE_|円");
}

TEST_F(TableEditorsTest, AnAddedShortCommandIsStoredLastAndShownInKeyOrder) {
  // A row left after the end by hand must not come back with the added one.
  Start(std::string(kThreeShortCommands) + "05=Z|_ZOOM_|残り\r\n");
  ShortCmdEditor editor(Program(), view_);
  // The command holds an ASCII bar, which is also the field separator, and ends in a space.
  view_.answers = {KeyEditValues{"A", "$CASE(\"a|b\",\"c\") ", "円弧"}};
  editor.OnTool("Add");
  ASSERT_EQ(view_.opened.size(), 1u);
  // Add opens the dialog in ShortCommand mode with empty values.
  EXPECT_EQ(view_.opened[0], (std::pair{KeyEditMode::ShortCommand, KeyEditValues{}}));
  // The new entry takes 04, the first empty key. Its inner bar is stored as a full-width bar and
  // its trailing space as an underscore.
  EXPECT_EQ(Stored("ShortCmd", "04"), "A|$CASE(\"a｜b\",\"c\")_|円弧");
  // Row 0 holds A, the added key, because it sorts first.
  EXPECT_EQ(editor.Row(), 0);
  EXPECT_EQ(Column(editor, 0), (std::vector<std::string>{"A", "C", "L", "M"}));
  // Reading back restores the ASCII bar and the trailing space, and still stops before the 05
  // entry, giving four entries.
  std::vector<ShortCommand> reread = LoadShortCommands(Program().ini);
  ASSERT_EQ(reread.size(), 4u);
  EXPECT_EQ(reread[3].Command, "$CASE(\"a|b\",\"c\") ");
}

TEST_F(TableEditorsTest, TheNinetyNinthRowEndsAdding) {
  Start("");
  for (int row = 1; row <= 99; ++row) {
    // Both lists are filled to 99 directly, without going through the editors.
    Program().shortCommands.push_back({"K" + std::to_string(row), "_X", ""});
  }
  WriteListSection(Program().ini, kInCommandSection, std::vector<std::string>(99, "0|x|_X"));
  // The ini text is snapshotted to prove that neither refused Add writes anything.
  std::string before = IniText();
  // These answers stay unused, because at the limit the dialog never opens.
  view_.answers = {KeyEditValues{"K", "_K", ""}, KeyEditValues{"K", "_K", ""}};
  ShortCmdEditor shortCommands(Program(), view_);
  shortCommands.OnTool("Add");
  PopupEditor popup(Program(), view_);
  popup.OnTool("Add");

  EXPECT_TRUE(view_.opened.empty());
  EXPECT_EQ(IniText(), before);
  EXPECT_EQ(Program().shortCommands.size(), 99u);
  EXPECT_EQ(popup.Rows(), 99);
  ASSERT_EQ(Ui().Shown().size(), 2u);
  EXPECT_EQ(Ui().Shown()[0].text, "短縮コマンドは99個までしか登録出来ません。");
  EXPECT_EQ(Ui().Shown()[1].text, "ポップアップコマンドは99個までしか登録出来ません。");
  // The popup limit message uses an exclamation style with only an OK button.
  EXPECT_EQ(Ui().Shown()[1].style, mb::kExclamation);
}

// Popup entries are stored as flag|name|command. There is no empty 04 key, and the third command
// already holds a full-width bar.
constexpr char kPopupEntries[] =
    "[InCommand]\r\n01=0|線分|_LINE_\r\n02=1|移動|_MOVE_\r\n03=0|全体|$CASE(\"a｜b\",\"c\")\r\n";

// Flags 2 and -1 are both ticked like 1; only 0 is unticked.
TEST_F(TableEditorsTest, ThePopupEditorTicksEveryFlagButZero) {
  Start("[InCommand]\r\n01=2|線分|_LINE_\r\n02=-1|移動|_MOVE_\r\n03=0|全体|_ZOOM_\r\n");
  PopupEditor editor(Program(), view_);
  EXPECT_TRUE(editor.Checked(0));
  EXPECT_TRUE(editor.Checked(1));
  EXPECT_FALSE(editor.Checked(2));
  EXPECT_TRUE(editor.Close());
  // Rewriting on Close normalises any ticked flag to 1.
  EXPECT_EQ(Stored("InCommand", "01"), "1|線分|_LINE_");
}

TEST_F(TableEditorsTest, ThePopupSectionIsRewrittenOnClosingEvenWithoutChanges) {
  // Stored without the empty key after the last row, as a hand-edited file may be.
  Start(kPopupEntries);
  PopupEditor editor(Program(), view_);
  EXPECT_EQ(Column(editor, 1), (std::vector<std::string>{"線分", "移動", "全体"}));
  // The full-width bar is shown as an ASCII bar, and a command with no trailing underscore is
  // shown unchanged.
  EXPECT_EQ(Column(editor, 2),
            (std::vector<std::string>{"_LINE ", "_MOVE ", "$CASE(\"a|b\",\"c\")"}));
  EXPECT_FALSE(editor.Checked(0));
  EXPECT_TRUE(editor.Checked(1));
  EXPECT_FALSE(KeyPresent("InCommand", "04"));

  EXPECT_TRUE(editor.Close());
  // The simulated UI reports the busy pointer during the rewrite on Close.
  EXPECT_TRUE(Ui().BusyPointer());
  // Close adds the empty key after the last row.
  EXPECT_TRUE(KeyPresent("InCommand", "04"));
  EXPECT_EQ(Stored("InCommand", "02"), "1|移動|_MOVE_");
  EXPECT_EQ(Stored("InCommand", "03"), "0|全体|$CASE(\"a｜b\",\"c\")");
}

TEST_F(TableEditorsTest, PopupChangesAreKeptUntilClosingAndThenStoredInTheirOrder) {
  Start(kPopupEntries);
  PopupEditor editor(Program(), view_);
  // The first answer serves Add and the second serves the Edit of row 0; the second holds an ASCII
  // bar.
  view_.answers = {KeyEditValues{"複写", "_COPY ", ""}, KeyEditValues{"円", "_CIRCLE|X", ""}};
  editor.OnTool("Add");
  // The added row goes to the end and becomes the selected row.
  EXPECT_EQ(editor.Row(), 3);
  editor.Select(0, 1);
  editor.OnTool("Edit");
  editor.SetChecked(0, true);
  editor.SetChecked(1, false);
  editor.Select(2, 1);
  Ui().ScriptAnswer(mb::kYes);
  editor.OnTool("Delete");
  // Nothing is stored before Close, although four changes have been made.
  EXPECT_EQ(Stored("InCommand", "01"), "0|線分|_LINE_");

  ASSERT_EQ(view_.opened.size(), 2u);
  // The second dialog was the Edit, prefilled with row 0's name and shown command.
  EXPECT_EQ(view_.opened[1],
            (std::pair{KeyEditMode::PopupEntry, KeyEditValues{"線分", "_LINE ", ""}}));
  EXPECT_EQ(Ui().Shown().back().text, "メニュー名「 全体 」を削除してもよろしいですか？");
  // After row 2 is deleted, the selection stays at index 2, which now holds the added row.
  EXPECT_EQ(editor.Row(), 2);
  editor.Close();
  // The stored order follows the rows. The edited row carries its new tick, and its bar is stored
  // full-width.
  EXPECT_EQ(Stored("InCommand", "01"), "1|円|_CIRCLE｜X");
  EXPECT_EQ(Stored("InCommand", "02"), "0|移動|_MOVE_");
  EXPECT_EQ(Stored("InCommand", "03"), "0|複写|_COPY_");
  EXPECT_TRUE(KeyPresent("InCommand", "04"));
  EXPECT_EQ(Stored("InCommand", "04"), "");
}

TEST_F(TableEditorsTest, PopupRowsMoveWithTheSelectionButNotPastTheEnds) {
  struct Case {
    int row;
    const char* tool;
    std::vector<std::string> names;
    int rowAfter;
  };
  // Moving past either end changes nothing and keeps the row; the other moves swap two rows, and
  // the selection follows the moved row.
  const Case cases[] = {{0, "MoveUp", {"線分", "移動", "全体"}, 0},
                        {2, "MoveDown", {"線分", "移動", "全体"}, 2},
                        {0, "MoveDown", {"移動", "線分", "全体"}, 1},
                        {2, "MoveUp", {"線分", "全体", "移動"}, 1}};
  // Moves stay inside each editor and none is closed, so every fresh editor starts from the stored
  // order.
  Start(kPopupEntries);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tool) + " from " + std::to_string(c.row));
    PopupEditor editor(Program(), view_);
    editor.Select(c.row, 1);
    editor.OnTool(c.tool);
    EXPECT_EQ(Column(editor, 1), c.names);
    EXPECT_EQ(editor.Row(), c.rowAfter);
  }
}

TEST_F(TableEditorsTest, PrintHidesTheWindowAroundThePrintOnlyWhenThereAreRows) {
  Start(kPopupEntries);
  SurgeKeyEditor surgeKeys(Program(), view_);
  // The surge-key grid always has 36 rows, so it always prints.
  surgeKeys.OnTool("Print");
  // The window is hidden before printing and shown again afterwards, with the print title passed
  // on.
  EXPECT_EQ(view_.calls, (std::vector<std::string>{"Hide", "Print サージキー一覧", "Show"}));

  view_.calls.clear();
  ShortCmdEditor shortCommands(Program(), view_);
  // kPopupEntries has no ShortCmd section, so this editor has no rows and no selected row.
  EXPECT_EQ(shortCommands.Row(), -1);
  // With no rows, Print, Edit and Delete each return without calling the view or showing a box.
  for (const char* tool : {"Print", "Edit", "Delete"}) shortCommands.OnTool(tool);
  EXPECT_TRUE(view_.calls.empty());
  EXPECT_TRUE(view_.opened.empty());
  EXPECT_TRUE(Ui().Shown().empty());

  PopupEditor popup(Program(), view_);
  popup.OnTool("Print");
  EXPECT_EQ(view_.calls,
            (std::vector<std::string>{"Hide", "Print ポップアップコマンド一覧", "Show"}));
}

}  // namespace
}  // namespace tolvane
