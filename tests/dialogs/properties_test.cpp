/*
 * Tests for the Properties dialog model. Construction copies the settings in memory into named
 * control values and keeps the starting tab in range. Ok checks each limit and each type range,
 * shows one message and shows the view again on refusal; otherwise it copies every control into
 * settings and writes the keys to the shared and local files. The fixture's recording subsystem
 * writes into the fake view's call list, so the order of hiding, showing and running shows up in
 * one list.
 */
#include "dialogs/properties.h"

#include <gtest/gtest.h>

#include "common/cad_scenario.h"
#include "dialogs/fake_dialog_views.h"

namespace tolvane {
namespace {

using testing::kCommonIni;
using testing::kLocalIni;

// Records the key map learning into the shared call list instead of running it.
class RecordingSubsystemWindows : public SubsystemWindows {
 public:
  // Pointed at the view's call list by the fixture constructor before anything can call it.
  std::vector<std::string>* calls = nullptr;
  void RunKeyMapLearning(App&) override { calls->push_back("RunKeyMapLearning"); }
};

// The program started with every setting valid in memory, as the delivered files give them.
class PropertiesTest : public ::testing::Test {
 protected:
  // subsystemWindows_ is declared before scenario_, so it is already constructed when scenario_
  // receives it; view_ is declared after scenario_, so its list is linked only in the body.
  PropertiesTest() : scenario_(subsystemWindows_) {
    subsystemWindows_.calls = &view_.calls;
    scenario_.StartProgram();
    App& app = Program();
    // Different values per axis let the dead zone preview tell width from height: "8" gives 2*8*15
    // = 240 wide and 2*8*12 = 192 high.
    app.TwipsPerPixelX = 15;
    app.TwipsPerPixelY = 12;
    Settings& s = app.settings;
    s.TvUseMouseGesture = 1;
    s.TvActMouseShakeHorizental = "^C^C";
    s.TvMouseGestureTime = 500;
    s.TvMouseGestureSensitive = 8;
    s.TvDragGestureSensitive = 20;
    s.TvKeyClickTime = 300;
    // The trailing blank is what later tests expect the file to hold as "ZOOM W_".
    s.TvKeyClickCtrl = "ZOOM W ";
    s.TvAcadExePath = "C:\\CAD\\acad.exe";
  }

  App& Program() { return scenario_.Program(); }
  // Every message box the simulated UI has shown, in order and cumulative over the test.
  const std::vector<sim::ShownBox>& Shown() { return scenario_.Sim().ui.Shown(); }
  // With no file named this reads the default file, which these tests compare with what Ok writes
  // to the shared file.
  std::string ReadCommon(const std::string& key, const std::string& file = "") {
    std::string value;
    Program().ini.ReadIni(kPropertiesSection, key, value, file);
    return value;
  }

  RecordingSubsystemWindows subsystemWindows_;
  testing::CadScenario scenario_;
  testing::FakePropertiesView view_;
};

TEST_F(PropertiesTest, OpensOnTheAskedTabWithTheValuesHeldInMemory) {
  Properties properties(Program(), view_, 3);
  EXPECT_EQ(properties.Tab(), 3);
  EXPECT_EQ(properties.Value("chkUseMouseGesture"), "1");
  // The fixture leaves the drag gesture off, and a check box reads as "0" or "1".
  EXPECT_EQ(properties.Value("chkUseDragGesture"), "0");
  EXPECT_EQ(properties.Value("txtMouseGestureTime"), "500");
  // As held in memory: with its trailing blank, not the file's "ZOOM W_".
  EXPECT_EQ(properties.Value("txtKeyClickCtrl"), "ZOOM W ");
  EXPECT_EQ(properties.Value("txtAcadExePath"), "C:\\CAD\\acad.exe");
  // Construction calls nothing on the view.
  EXPECT_TRUE(view_.calls.empty());
  // A tab past either end of 0 to 3 falls back to the first tab.
  for (int tab : {-1, 4}) EXPECT_EQ(Properties(Program(), view_, tab).Tab(), 0) << tab;
}

TEST_F(PropertiesTest, DependentFramesFollowTheirCheckBoxes) {
  Properties properties(Program(), view_, 0);
  // With the fixture's settings, the first dependent's box is on and the second's is off.
  EXPECT_TRUE(properties.Enabled(kDependentControls[0]));
  EXPECT_FALSE(properties.Enabled(kDependentControls[1]));
  // Each dependent control follows only its own check box, in both directions.
  for (const DependentControl& dependent : kDependentControls) {
    properties.Value(dependent.checkBox) = "1";
    EXPECT_TRUE(properties.Enabled(dependent)) << dependent.control;
    properties.Value(dependent.checkBox) = "0";
    EXPECT_FALSE(properties.Enabled(dependent)) << dependent.control;
  }
}

TEST_F(PropertiesTest, TheChordCaptionsNameTheButtonThatIsNotDragging) {
  Properties properties(Program(), view_, 0);
  EXPECT_EQ(properties.PopupMenuCaption(),
            "左ボタンを押しながらの右クリックでポップアップメニューを表示する");
  EXPECT_EQ(properties.ShortCmdCaption(), "左ボタンを押しながらのキー入力で短縮コマンドを表示する");
  // Swapping the drag button swaps which button each caption names.
  properties.Value("chkSwapDragButton") = "1";
  EXPECT_EQ(properties.PopupMenuCaption(),
            "右ボタンを押しながらの左クリックでポップアップメニューを表示する");
  EXPECT_EQ(properties.ShortCmdCaption(), "右ボタンを押しながらのキー入力で短縮コマンドを表示する");
}

TEST_F(PropertiesTest, TheDeadZonePreviewShowsTheDiameterInTwipsAndRefusesNegativeNumbers) {
  struct Case {
    const char* typed;
    const char* shown;
    int width;
    int height;
  };
  // Each number typed is doubled into a diameter and scaled by the twips per pixel: "2.5" gives
  // 2*2.5*15 = 75 by 2*2.5*12 = 60. A negative number is rewritten to "0", and text that is not a
  // number stays as typed but draws nothing.
  const Case cases[] = {
      {"8", "8", 240, 192},
      {"2.5", "2.5", 75, 60},
      {"-5", "0", 0, 0},
      {"-0.5", "0", 0, 0},
      {"-", "-", 0, 0},
      {"abc", "abc", 0, 0},
      // Far beyond any setting: drawn at the largest one, without overflowing.
      {"1e400", "1e400", 2 * 32767 * 15, 2 * 32767 * 12},
  };
  Properties properties(Program(), view_, 0);
  for (const char* box : {"txtMouseGestureSensitive", "txtDragGestureSensitive"}) {
    for (const Case& c : cases) {
      properties.Value(box) = c.typed;
      // One call both rewrites the box and returns the preview size.
      CircleSize size = properties.ChangeDeadZone(box);
      EXPECT_EQ(properties.Value(box), c.shown) << box << " " << c.typed;
      EXPECT_EQ(size.width, c.width) << box << " " << c.typed;
      EXPECT_EQ(size.height, c.height) << box << " " << c.typed;
    }
  }
}

TEST_F(PropertiesTest, EachLimitRefusesJustBeyondItAndAcceptsItsBound) {
  struct Case {
    const char* box;
    const char* value;
    const char* refusal;  // nullptr: accepted
  };
  const Case cases[] = {
      {"txtMouseGestureSensitive", "4",
       "「マウスジェスチャー不感帯」には5以上の数値を入力して下さい。"},
      {"txtMouseGestureSensitive", "5", nullptr},
      {"txtDragGestureSensitive", "9",
       "「ドラッグジェスチャー不感帯」には10以上の数値を入力して下さい。"},
      {"txtDragGestureSensitive", "10", nullptr},
      {"txtMouseGestureTime", "1001",
       "「ジェスチャーの有効時間」には1000以下の数値を入力して下さい。"},
      {"txtMouseGestureTime", "1000", nullptr},
      {"txtKeyClickTime", "501", "「クリックを有効にする時間」には500以下の数値を入力して下さい。"},
      {"txtKeyClickTime", "500", nullptr},
      // Not a number counts as 0.
      {"txtDragGestureSensitive", "大",
       "「ドラッグジェスチャー不感帯」には10以上の数値を入力して下さい。"},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh dialog, but the list of shown boxes keeps growing, hence the count
    // taken before.
    SCOPED_TRACE(std::string(c.box) + " " + c.value);
    Properties properties(Program(), view_, 0);
    size_t shownBefore = Shown().size();
    properties.Value(c.box) = c.value;
    EXPECT_EQ(properties.Ok(), c.refusal == nullptr);
    if (c.refusal) {
      ASSERT_EQ(Shown().size(), shownBefore + 1);
      EXPECT_EQ(Shown().back().text, c.refusal);
      EXPECT_EQ(Shown().back().style, mb::kExclamation);
      EXPECT_EQ(Shown().back().title, Program().AppTitle);
      // Ok hides the view first, so a refusal must end with the view shown again.
      EXPECT_EQ(view_.calls.back(), "Show");
    } else {
      EXPECT_EQ(Shown().size(), shownBefore);
      // An accepted dialog ends hidden.
      EXPECT_EQ(view_.calls.back(), "Hide");
    }
    // The busy pointer is restored whether Ok refuses or accepts.
    EXPECT_FALSE(scenario_.Sim().ui.BusyPointer());
  }
}

TEST_F(PropertiesTest, OnlyTheFirstBrokenLimitIsToldAndNothingReachesMemoryOrTheFiles) {
  const Settings before = Program().settings;
  Properties properties(Program(), view_, 0);
  properties.Value("txtMouseGestureSensitive") = "3";
  properties.Value("txtKeyClickTime") = "600";
  // A third edit that is valid, used to show that nothing at all is taken while another box is
  // refused.
  properties.Value("txtActDragLeftUp") = "_U ";
  EXPECT_FALSE(properties.Ok());
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "「マウスジェスチャー不感帯」には5以上の数値を入力して下さい。");
  // One hide and one show: the second broken limit produces no message and no further calls.
  EXPECT_EQ(view_.calls, (std::vector<std::string>{"Hide", "Show"}));
  // The gestures go on with the dead zone that was valid, not the refused one.
  EXPECT_EQ(Program().settings.TvMouseGestureSensitive, before.TvMouseGestureSensitive);
  EXPECT_EQ(Program().settings.TvKeyClickTime, before.TvKeyClickTime);
  EXPECT_EQ(Program().settings.TvActDragLeftUp, before.TvActDragLeftUp);
  // Empty because the shared file never received the key.
  EXPECT_EQ(ReadCommon("TvActDragLeftUp"), "");
  EXPECT_EQ(ReadCommon("TvMouseGestureSensitive"), "");

  // Corrected in the same dialog, everything goes through.
  properties.Value("txtMouseGestureSensitive") = "5";
  properties.Value("txtKeyClickTime") = "500";
  EXPECT_TRUE(properties.Ok());
  EXPECT_EQ(Program().settings.TvMouseGestureSensitive, 5);
  // The trailing blank is stored as "_".
  EXPECT_EQ(ReadCommon("TvActDragLeftUp"), "_U_");
}

// A value outside its integer type is refused with the general invalid-value message rather than a
// limit message.
TEST_F(PropertiesTest, ANumberBeyondItsTypeIsAnInvalidValueAndChangesNothing) {
  struct Case {
    const char* box;
    const char* value;
  };
  // The dead zones and the click time are Int; the gesture time is Long.
  const Case cases[] = {{"txtKeyClickTime", "32768"},
                        {"txtMouseGestureSensitive", "99999"},
                        {"txtDragGestureSensitive", "-32769"},
                        {"txtMouseGestureTime", "2147483648"},
                        {"txtMouseGestureTime", "1e400"},
                        // A negative time would make every key release a click at the next start.
                        {"txtKeyClickTime", "-1"},
                        {"txtMouseGestureTime", "-300"}};
  const Settings before = Program().settings;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.value);
    Properties properties(Program(), view_, 0);
    // A valid edit elsewhere, checked below to show that the refusal keeps it out of memory and
    // out of the file.
    properties.Value("txtActMouseShakeVertical") = "REDRAW ";
    properties.Value(c.box) = c.value;
    // Counted after the edits, just before Ok.
    size_t shownBefore = Shown().size();
    EXPECT_FALSE(properties.Ok());
    ASSERT_EQ(Shown().size(), shownBefore + 1);
    EXPECT_EQ(Shown().back().text, "不正な値が入力されている欄があります。");
    EXPECT_EQ(Shown().back().style, mb::kExclamation);
    EXPECT_EQ(view_.calls.back(), "Show");
    EXPECT_EQ(Program().settings.TvActMouseShakeVertical, before.TvActMouseShakeVertical);
    EXPECT_EQ(ReadCommon("TvActMouseShakeVertical"), "");
    EXPECT_FALSE(scenario_.Sim().ui.BusyPointer());
  }
}

TEST_F(PropertiesTest, OkTakesEveryControlIntoMemoryAndWritesTheKeysInOrderToTheirFiles) {
  // The local file starts with an old path so the test can see Ok overwrite it with an empty one.
  scenario_.Machine().WriteText(kLocalIni, "[Properties]\r\nTvAcadExePath=C:\\old.exe\r\n");
  Properties properties(Program(), view_, 0);
  properties.Value("chkUseDragGesture") = "1";
  properties.Value("txtActDragRightUp") = "'_ZOOM _P ";
  // 7.5 becomes 8 and 12.5 becomes 12, each going to the even neighbour.
  properties.Value("txtMouseGestureSensitive") = "7.5";
  properties.Value("txtDragGestureSensitive") = "12.5";
  // The leading number is taken, so a leading blank and the trailing "ms" still give 800.
  properties.Value("txtMouseGestureTime") = " 800ms";
  properties.Value("txtAcadExePath") = "";
  properties.Value("chkAutoSyncAcad") = "1";
  ASSERT_TRUE(properties.Ok());

  const Settings& s = Program().settings;
  EXPECT_EQ(s.TvUseDragGesture, 1);
  EXPECT_EQ(s.TvActDragRightUp, "'_ZOOM _P ");
  // Rounded half to even, as a conversion to an integer does.
  EXPECT_EQ(s.TvMouseGestureSensitive, 8);
  EXPECT_EQ(s.TvDragGestureSensitive, 12);
  EXPECT_EQ(s.TvMouseGestureTime, 800);
  EXPECT_EQ(s.TvAutoSyncAcad, 1);
  EXPECT_EQ(s.TvAcadExePath, "");

  // Behind the one key the shared file had, every key but the path, in the controls' order.
  std::vector<std::string> commonKeys;
  // Keeps the name of every key=value line; section headers have no '=' and are skipped.
  for (const std::string& line : Split(scenario_.Machine().ReadText(kCommonIni), "\r\n")) {
    size_t equals = line.find('=');
    if (equals != std::string::npos) commonKeys.push_back(line.substr(0, equals));
  }
  std::vector<std::string> expected = {"TvSearchAcadInterval"};
  for (const PropertyControl& control : kPropertyControls) {
    // The executable path goes to the local file instead of the shared one.
    if (std::string(control.key) != "TvAcadExePath") expected.push_back(control.key);
  }
  EXPECT_EQ(commonKeys, expected);
  EXPECT_EQ(ReadCommon("TvActDragRightUp"), "'_ZOOM _P_");
  EXPECT_EQ(ReadCommon("TvKeyClickCtrl"), "ZOOM W_");
  EXPECT_EQ(ReadCommon("TvMouseGestureSensitive"), "8");
  EXPECT_EQ(ReadCommon("TvUseDragGesture"), "1");
  // An unchecked box is still written, as "0".
  EXPECT_EQ(ReadCommon("TvUseKeyClick"), "0");
  // An empty path is stored empty: the CAD is looked up each time.
  EXPECT_EQ(scenario_.Machine().ReadText(kLocalIni), "[Properties]\r\nTvAcadExePath=\r\n");
}

TEST_F(PropertiesTest, TheControlCharacterMenuOffersTheListedLettersAndAppendsTheChosenOne) {
  // Each letter in the section becomes a menu caption of the form "[^" + letter + "] " + text.
  scenario_.Machine().WriteText(kCommonIni, "[ControlChar]\r\nC=キャンセル\r\nM=確定（Enter）\r\n");
  Properties properties(Program(), view_, 0);
  // Index 0 picks the first listed letter, C.
  view_.menuChoice = 0;
  // Button 6 writes into the Ctrl click's box, button 5 into the Shift click's.
  EXPECT_EQ(properties.PickControlChar(6), "txtKeyClickCtrl");
  EXPECT_EQ(view_.popped, (std::vector<std::string>{"[^C] キャンセル", "[^M] 確定（Enter）"}));
  // The choice is appended to the existing text, blank included: "ZOOM W " + "^C".
  EXPECT_EQ(properties.Value("txtKeyClickCtrl"), "ZOOM W ^C");

  // Filled once: the list read when the menu was first needed stays.
  scenario_.Machine().WriteText(kCommonIni, "[ControlChar]\r\nA=全部\r\n");
  view_.menuChoice = 1;
  // Index 1 is M, written into the Shift click's box, which starts empty.
  EXPECT_EQ(properties.PickControlChar(5), "txtKeyClickShift");
  EXPECT_EQ(view_.popped.size(), 2u);
  EXPECT_EQ(properties.Value("txtKeyClickShift"), "^M");

  view_.menuChoice.reset();
  // A dismissed menu returns nothing and leaves button 0's box, the horizontal shake, unchanged.
  EXPECT_EQ(properties.PickControlChar(0), std::nullopt);
  EXPECT_EQ(properties.Value("txtActMouseShakeHorizental"), "^C^C");
  // Button 7 also pops the menu up, three popups in all, and still returns nothing when dismissed.
  EXPECT_EQ(properties.PickControlChar(7), std::nullopt);
  EXPECT_EQ(view_.calls, (std::vector<std::string>{"PopUpMenu PopCtrl", "PopUpMenu PopCtrl",
                                                   "PopUpMenu PopCtrl"}));
}

TEST_F(PropertiesTest, TheExecutableBrowserReplacesThePathUnlessCancelled) {
  Properties properties(Program(), view_, 3);
  view_.files = {"C:\\Program Files\\ACLT\\ACLT.EXE"};
  // Only one answer is queued, so the second browse is cancelled and keeps the first path.
  properties.BrowseExecutable();
  properties.BrowseExecutable();
  EXPECT_EQ(properties.Value("txtAcadExePath"), "C:\\Program Files\\ACLT\\ACLT.EXE");
  ASSERT_EQ(view_.fileRequests.size(), 2u);
  const FileRequest& request = view_.fileRequests[0];
  EXPECT_EQ(request.title, "AutoCAD実行ファイルを選択");
  EXPECT_EQ(request.filter, "実行ファイル(*.EXE)|*.EXE");
  // The request starts with no name, even though the box already held the fixture's path.
  EXPECT_EQ(request.initialName, "");
}

TEST_F(PropertiesTest, TheKeyMapAndTheImportRunWhileTheDialogIsHidden) {
  Properties properties(Program(), view_, 1);
  properties.LearnKeyMap();
  properties.ImportOldSettings();
  // Each action is wrapped in a hide and a show. The import stops at ChooseFile because no file is
  // queued, and the view is shown again anyway.
  EXPECT_EQ(view_.calls, (std::vector<std::string>{"Hide", "RunKeyMapLearning", "Show", "Hide",
                                                   "ChooseFile", "Show"}));
}

}  // namespace
}  // namespace tolvane
