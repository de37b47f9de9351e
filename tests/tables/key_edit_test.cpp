/*
 * Tests the key-edit dialog's logic through a recording view: the layout for each mode, the checks
 * made by Ok, the values stored, and the two buttons that change the command from a popped menu. A
 * test opens a KeyEdit with the program, a mode, starting values and the shared view, sets
 * Fields(), then calls Ok() or a button. It then reads Result(), Values(), the boxes shown on the
 * simulated UI and the boxes focused. Menu choices are scripted on the UI before the button that
 * pops them, and the screen-menu button reads the grid file at the program's SmenuFilePath.
 */
#include "tables/key_edit.h"

#include <gtest/gtest.h>

#include "common/cad_scenario.h"
#include "tables/key_edit_menus.h"
#include "toolbox/grid_file.h"
#include "toolbox/screen_menu.h"

namespace tolvane {
namespace {

// Records every focus request in order, so a test sees which box got focus and how many times.
class RecordingKeyEditView : public KeyEditView {
 public:
  std::vector<KeyEditBox> focused;
  void FocusBox(KeyEditBox box) override { focused.push_back(box); }
};

class KeyEditTest : public ::testing::Test {
 protected:
  // Each test starts with the program already running on a simulated machine.
  KeyEditTest() { scenario_.StartProgram(); }

  App& Program() { return scenario_.Program(); }
  sim::SimUi& Ui() { return scenario_.Sim().ui; }
  KeyEdit Open(KeyEditMode mode, const KeyEditValues& values = {}) {
    // Every KeyEdit gets view_, so its focus requests land in the fixture.
    return KeyEdit(Program(), mode, values, view_);
  }
  void WriteCommonIni(const std::string& sections) {
    // Replaces the common ini's whole text; the menus read it when they are filled.
    scenario_.Machine().WriteText(testing::kCommonIni, sections);
  }

  testing::CadScenario scenario_;
  RecordingKeyEditView view_;
};

TEST(KeyEditLayoutTest, EachModeHasItsCaptionKeyLabelAndGreyBoxes) {
  struct Case {
    KeyEditMode mode;
    std::string caption;
    std::string keyLabel;
    bool keyEnabled;
    bool descriptionEnabled;
  };
  for (const Case& c :
       {Case{KeyEditMode::SurgeKey, "サージキー編集", "キー", false, false},
        Case{KeyEditMode::ShortCommand, "短縮コマンド編集", "キー", true, true},
        Case{KeyEditMode::PopupEntry, "ポップアップメニュー編集", "メニュー名", true, false}}) {
    KeyEditLayout layout = KeyEditLayoutOf(c.mode);
    EXPECT_EQ(layout.caption, c.caption);
    EXPECT_EQ(layout.keyLabel, c.keyLabel);
    EXPECT_EQ(layout.keyEnabled, c.keyEnabled) << c.caption;
    EXPECT_EQ(layout.descriptionEnabled, c.descriptionEnabled) << c.caption;
    // Only the short-command key refuses blanks.
    EXPECT_EQ(layout.keyRefusesBlanks, c.mode == KeyEditMode::ShortCommand) << c.caption;
  }
}

TEST_F(KeyEditTest, OnlyTheFirstFailingCheckIsShownAndItsBoxFocused) {
  struct Case {
    KeyEditMode mode;
    KeyEditValues fields;
    std::string message;
    KeyEditBox box;
  };
  // Line-break and bar checks on key, command and description come before any blank check: the
  // third case has an empty key, yet it fails on its command. Bars are allowed in a command.
  const Case cases[] = {
      {KeyEditMode::ShortCommand,
       {"a|b", "x\r\ny", "c|d"},
       "キーに改行およびパイプ文字を含むことは出来ません。",
       KeyEditBox::Key},
      {KeyEditMode::PopupEntry,
       {"線\n分", "", ""},
       "メニュー名に改行およびパイプ文字を含むことは出来ません。",
       KeyEditBox::Key},
      {KeyEditMode::ShortCommand,
       {"", "LINE\r\n", "c|d"},
       "コマンドに改行を含むことは出来ません。",
       KeyEditBox::Command},
      {KeyEditMode::ShortCommand,
       {"L", "$CASE(\"a|b\",\"c|d\")", "線|分"},
       "説明に改行およびパイプ文字を含むことは出来ません。",
       KeyEditBox::Description},
      {KeyEditMode::ShortCommand,
       {"  ", "", ""},
       "キーを空白にすることは出来ません。",
       KeyEditBox::Key},
      {KeyEditMode::PopupEntry,
       {"", "LINE", ""},
       "メニュー名を空白にすることは出来ません。",
       KeyEditBox::Key},
      {KeyEditMode::PopupEntry,
       {"線分", "   ", ""},
       "コマンドを空白にすることは出来ません。",
       KeyEditBox::Command},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    size_t shownBefore = Ui().Shown().size();
    view_.focused.clear();
    KeyEdit edit = Open(c.mode);
    edit.Fields() = c.fields;
    // A failed Ok leaves the dialog cancelled, shows exactly one exclamation box under the
    // program's title, and focuses exactly one box.
    EXPECT_FALSE(edit.Ok());
    EXPECT_EQ(edit.Result(), kKeyEditCancelled);
    ASSERT_EQ(Ui().Shown().size(), shownBefore + 1);
    const sim::ShownBox& box = Ui().Shown().back();
    EXPECT_EQ(box.text, c.message);
    EXPECT_EQ(box.title, Program().AppTitle);
    EXPECT_EQ(box.style, mb::kExclamation);
    EXPECT_EQ(view_.focused, std::vector<KeyEditBox>{c.box});
  }
}

TEST_F(KeyEditTest, AcceptedValuesKeepTheCommandAsTypedAndTheKeyTrimmed) {
  struct Case {
    KeyEditMode mode;
    KeyEditValues fields;
    KeyEditValues stored;
  };
  // Keys of short commands and surge keys are trimmed and upper-cased; popup names are only
  // trimmed. Command and description are stored exactly as typed.
  const Case cases[] = {
      {KeyEditMode::ShortCommand,
       {" ab ", " $CASE(\"a|b\",\"c\") ", " 線分 "},
       {"AB", " $CASE(\"a|b\",\"c\") ", " 線分 "}},
      {KeyEditMode::PopupEntry, {" Zoom 全体 ", "'_ZOOM _E ", ""}, {"Zoom 全体", "'_ZOOM _E ", ""}},
      // A surge key's command cleared: the key is then unassigned.
      {KeyEditMode::SurgeKey, {"a", "", ""}, {"A", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.key);
    // Every starting value is replaced, so none of old survives.
    KeyEdit edit = Open(c.mode, {"old", "OLD", "old"});
    edit.Fields() = c.fields;
    ASSERT_TRUE(edit.Ok());
    EXPECT_EQ(edit.Result(), kKeyEditConfirmed);
    EXPECT_EQ(edit.Values(), c.stored);
  }
  // Not one accepted case shows a message.
  EXPECT_TRUE(Ui().Shown().empty());
}

TEST_F(KeyEditTest, AControlCharacterIsAppendedToTheCommand) {
  WriteCommonIni("[ControlChar]\r\nB=スナップモード切替\r\nC=キャンセル\r\nZ=\r\n");
  KeyEdit edit = Open(KeyEditMode::ShortCommand);
  edit.Fields().command = "_LINE";
  // Z has an empty caption and is left out, so of B and C, index 1 is C and ^C is appended.
  Ui().ScriptMenuChoiceAt(kKeyEditMenuBand, 1);
  edit.ControlCharButton();
  EXPECT_EQ(edit.Fields().command, "_LINE^C");
  EXPECT_EQ(view_.focused, std::vector<KeyEditBox>{KeyEditBox::Command});

  // Dismissed: the command stays.
  edit.ControlCharButton();
  EXPECT_EQ(edit.Fields().command, "_LINE^C");
  // Each press pops the menu band, whether or not something is chosen.
  EXPECT_EQ(Ui().PoppedBands(), (std::vector<std::string>{"PopMain", "PopMain"}));
}

TEST_F(KeyEditTest, TheControlCharacterMenuListsTheCaptionedLettersOnly) {
  struct Case {
    std::string section;
    std::vector<std::string> captions;
  };
  // Letters are sorted and an empty caption drops its letter; an empty section, or no section at
  // all, gives an empty menu.
  for (const Case& c : {Case{"[ControlChar]\r\nL=直交モード切替\r\nB=スナップモード切替\r\nQ=\r\n",
                             {"[^B] スナップモード切替", "[^L] 直交モード切替"}},
                        Case{"[ControlChar]\r\n", {}}, Case{"", {}}}) {
    WriteCommonIni(c.section);
    MenuBar bar;
    FillControlCharMenu(Program().ini, bar.GetBand(kKeyEditMenuBand));
    std::vector<std::string> captions;
    for (const Tool& tool : bar.GetBand(kKeyEditMenuBand).Tools()) {
      EXPECT_EQ(tool.name, "Ctrl");
      captions.push_back(tool.caption);
    }
    EXPECT_EQ(captions, c.captions) << c.section;
  }
}

TEST_F(KeyEditTest, TheScreenMenuMenuListsThePagesAndTheCommandsOfTheirLines) {
  GridModel grid = ScreenMenu::InitialGrid();
  grid.SetColumns(3);
  for (int column : {1, 2}) {
    const char* page = column == 1 ? "作図" : "空き";
    grid.SetText(0, column, page);
    grid.SetColumnKey(column, page);
  }
  // Row 1 is a heading cell (true) and becomes a disabled line. Row 3 is empty and gives no line,
  // so the four filled rows give ids 1001 to 1004.
  grid.Cell(1, 1) = {"線と円", "|0|||0|1", true};
  // The caption loses its leading blank, and the full-width bar in the stored command reads back
  // as |.
  grid.Cell(2, 1) = {" 線分", "_LINE｜X|0|||0|0", false};
  // Rows 4 and 5 both name a .VBS file. Row 4, with 1 in its second field, is offered as the file
  // in backslash-and-bracket form with its caption; row 5, with 0, sends its command.
  grid.Cell(4, 1) = {" 図面枠", "_PLINE|1|040101000000.VBS||0|0", false};
  grid.Cell(5, 1) = {" 下書き", "_SKETCH|0|040101000001.VBS||0|0", false};
  ASSERT_EQ(SaveGridFile(scenario_.Sim().files, Program().SmenuFilePath, grid),
            FileError::None);

  KeyEdit edit = Open(KeyEditMode::PopupEntry, {"線分", "_XLINE", ""});
  // Index 2 of the first page's submenu is the third line, the one from row 4.
  Ui().ScriptMenuChoiceAt("PopSub1", 2);
  edit.ScriptButton();
  // The choice replaces the command rather than appending to it.
  EXPECT_EQ(edit.Fields().command, "\\040101000000.VBS[図面枠]");
  EXPECT_EQ(view_.focused, std::vector<KeyEditBox>{KeyEditBox::Command});

  MenuBar bar;
  FillScreenMenuMenu(grid, bar);
  // Each page becomes a Script tool with its own sub-band of Command tools.
  const std::vector<Tool>& pages = bar.GetBand(kKeyEditMenuBand).Tools();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].name, "Script");
  EXPECT_EQ(pages[0].caption, "作図");
  EXPECT_EQ(pages[1].caption, "空き");
  const std::vector<Tool>& lines = bar.GetBand(pages[0].subBand).Tools();
  ASSERT_EQ(lines.size(), 4u);
  struct Expected {
    int id;
    std::string caption;
    std::string command;
    bool enabled;
  };
  const Expected expected[] = {{1001, "線と円", "", false},
                               {1002, "線分", "_LINE|X", true},
                               {1003, "図面枠", "\\040101000000.VBS[図面枠]", true},
                               // A file kept while the line sends its command.
                               {1004, "下書き", "_SKETCH", true}};
  for (size_t index = 0; index < lines.size(); ++index) {
    EXPECT_EQ(lines[index].name, "Command");
    EXPECT_EQ(lines[index].id, expected[index].id);
    EXPECT_EQ(lines[index].caption, expected[index].caption);
    EXPECT_EQ(lines[index].command, expected[index].command);
    EXPECT_EQ(lines[index].enabled, expected[index].enabled) << expected[index].caption;
  }
  // A page without lines gets a single disabled placeholder.
  const std::vector<Tool>& empty = bar.GetBand(pages[1].subBand).Tools();
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty[0].caption, "(なし)");
  EXPECT_FALSE(empty[0].enabled);
}

TEST_F(KeyEditTest, WithoutAScreenMenuFileTheBuiltInPageIsListedEmpty) {
  KeyEdit edit = Open(KeyEditMode::ShortCommand, {"L", "_LINE", ""});
  // Without the file only the built-in page exists, and it is empty; choice 0 is its disabled
  // placeholder, so the command stays _LINE.
  Ui().ScriptMenuChoiceAt("PopSub1", 0);
  edit.ScriptButton();
  EXPECT_EQ(edit.Fields().command, "_LINE");
  // The focus is back in the command box although nothing was chosen.
  EXPECT_EQ(view_.focused, std::vector<KeyEditBox>{KeyEditBox::Command});
}

// The toolbox owns the screen menu's file: reading it for its pages mends a broken page name in
// memory only, and moves, copies or writes nothing.
TEST_F(KeyEditTest, TheScreenMenuIsReadForItsPagesWithoutTouchingItsFile) {
  GridModel grid = ScreenMenu::InitialGrid();
  // Row 0's page cell holds a line's contents instead of a page name.
  grid.Cell(0, 1) = {" 線分", "_LINE|0|||0|0", false};
  grid.Cell(2, 1) = {" 円", "_CIRCLE|0|||0|0", false};
  ASSERT_EQ(SaveGridFile(scenario_.Sim().files, Program().SmenuFilePath, grid),
            FileError::None);
  const std::string before = *scenario_.Sim().files.ReadBytes(Program().SmenuFilePath);

  KeyEdit edit = Open(KeyEditMode::ShortCommand, {"L", "_LINE", ""});
  Ui().ScriptMenuChoiceAt("PopSub1", 0);
  edit.ScriptButton();

  // Row 0 is not read as a line, so the only line offered is row 2's _CIRCLE.
  EXPECT_EQ(edit.Fields().command, "_CIRCLE");
  // The bytes are unchanged, no other file matching Smenu.bin* appears, and no message is shown.
  EXPECT_EQ(scenario_.Sim().files.ReadBytes(Program().SmenuFilePath), before);
  EXPECT_EQ(scenario_.Sim().files.List(Program().CommonFolder, "Smenu.bin*"),
            std::vector<std::string>{"Smenu.bin"});
  EXPECT_TRUE(Ui().Shown().empty());
}

}  // namespace
}  // namespace tolvane
