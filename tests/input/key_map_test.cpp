/*
 * Tests how BuildKeyMap turns the local ini's KeyMap rows into key-map entries, and how
 * KeyMapLearning writes those rows one key at a time. Digit and letter entries are numbered up
 * from the VK_0 and VK_A codes, while learnt keys take codes from their own rows and are matched
 * by name. A failed build shows one exclamation message and stops there. The learning tests drive
 * a KeyMapLearning against a view that only records calls, then read the rows back from the ini or
 * rebuild the map when the view closes.
 */
#include "input/key_map.h"

#include <gtest/gtest.h>

#include "common/cad_scenario.h"
#include "input/key_map_learning.h"
#include "sim/sim_keyboard.h"

namespace tolvane {
namespace {

using testing::kLocalIni;

class KeyMapTest : public ::testing::Test {
 protected:
  // Members start in declaration order, so sim_'s host and subsystemWindows_ are ready before app_
  // takes them.
  KeyMapTest() : sim_(machine_.Start()), app_(sim_->host, subsystemWindows_) {
    app_.LocalIniPath = kLocalIni;
    app_.AppTitle = "Tolvane";
  }
  // Replaces the whole local ini before rebuilding, so no rows carry over between calls.
  void Build(const std::string& local) {
    machine_.WriteText(kLocalIni, local);
    BuildKeyMap(app_);
  }
  const KeyMap& Map() { return app_.keyMap; }

  testing::SimMachine machine_;
  std::unique_ptr<sim::SimHost> sim_;
  SubsystemWindows subsystemWindows_;
  App app_;
};

// Entries 0 to 35 take codes counted up from 48 and have surge rows one above their index. Learnt
// entries take the first field of their row and have surge row 0; numeric-pad 0 to 9 at 51 to 60
// reuse surge rows 1 to 10.
TEST_F(KeyMapTest, FixedKeysFollowTheStoredCodesAndLearntKeysTheirRows) {
  Build(testing::kKeyMapRows);
  EXPECT_TRUE(sim_->ui.Shown().empty());
  struct Case {
    int index;
    int matchCode;
    const char* plain;
    const char* shifted;
    int surgeRow;
    bool byName;
  };
  const Case cases[] = {
      {0, 48, "0", "", 1, false},       {2, 50, "2", "\"", 3, false},
      {10, 65, "A", "A", 11, false},    {35, 90, "Z", "Z", 36, false},
      {36, 12, "-", "=", 0, true},      {39, 26, "@", "`", 0, true},
      {45, 115, "\\", "_", 0, true},    {46, 53, "/", "/", 0, true},
      {51, 82, "0", "0", 1, true},      {60, 73, "9", "9", 10, true},
  };
  for (const Case& c : cases) {
    const KeyMapEntry& entry = Map()[c.index];
    EXPECT_EQ(entry.MatchCode, c.matchCode) << c.index;
    EXPECT_EQ(entry.Plain, c.plain) << c.index;
    EXPECT_EQ(entry.Shifted, c.shifted) << c.index;
    EXPECT_EQ(entry.SurgeRow, c.surgeRow) << c.index;
    EXPECT_EQ(entry.MatchByName, c.byName) << c.index;
  }
  EXPECT_EQ(Map()[46].KeyName, "Num /");
  EXPECT_EQ(Map()[46].VirtualKey, 111);
}

// SC_CARET's second field "x" fails the build: entry 36 is already filled, 37 is untouched, and
// with no VK_A row the letters stay 0.
TEST_F(KeyMapTest, AMissingOrMalformedRowStopsTheBuildWithItsMessage) {
  Build("[KeyMap]\r\nVK_0=48\r\nSC_MINUS=12|189|-\r\nSC_CARET=13|x|^\r\n");
  ASSERT_EQ(sim_->ui.Shown().size(), 1u);
  EXPECT_EQ(sim_->ui.Shown()[0].text,
            "キーマップを作成出来ませんでした。\r\n"
            "設定画面を開いてキーマッピングをやり直して下さい。");
  EXPECT_EQ(sim_->ui.Shown()[0].style, mb::kExclamation);
  EXPECT_EQ(Map()[36].MatchCode, 12);   // built before the fault
  EXPECT_FALSE(Map()[37].MatchByName);  // left as it was
  EXPECT_EQ(Map()[10].MatchCode, 0);    // no "VK_A": letters from 0 upward
}

// A first code missing, not a number or running its row past the last code matches no key at all:
// read as 0, the letters would take the codes of Backspace, Tab and Enter.
TEST_F(KeyMapTest, AFirstCodeThatIsMissingOrOutOfRangeMatchesNoKey) {
  struct Case {
    const char* zero;  // "VK_0" and "VK_A" alike; nullptr: no row
    int digitZero;
    int letterA;
  };
  // The run must stay within 1 to 255. 246 fits the ten digits (246 + 9 = 255) but not the letters
  // (246 + 25 = 271), and 247 fits neither. Empty, non-numeric, zero, negative and overflowing
  // values all give 0.
  const Case cases[] = {{"48", 48, 48}, {nullptr, 0, 0}, {"", 0, 0},
                        {"x", 0, 0},    {"0", 0, 0},     {"-8", 0, 0},
                        {"2147483647", 0, 0}, {"246", 246, 0}, {"247", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zero ? c.zero : "no row");
    std::string rows =
        c.zero ? std::string("VK_0=") + c.zero + "\r\nVK_A=" + c.zero + "\r\n" : "";
    Build("[KeyMap]\r\n" + rows);
    // A code that is rejected leaves the whole run at 0 rather than partly numbered.
    for (int digit = 0; digit <= 9; ++digit) {
      EXPECT_EQ(Map()[digit].MatchCode, c.digitZero == 0 ? 0 : c.digitZero + digit);
    }
    for (int letter = 0; letter < 26; ++letter) {
      EXPECT_EQ(Map()[10 + letter].MatchCode, c.letterA == 0 ? 0 : c.letterA + letter);
    }
  }
}

// A code of 256 in a learnt row fails like a malformed one, with one message, and leaves entry 37
// unmatched by name.
TEST_F(KeyMapTest, ALearntCodeBeyondOneByteIsMalformed) {
  Build("[KeyMap]\r\nVK_0=48\r\nVK_A=65\r\nSC_MINUS=12|189|-\r\nSC_CARET=256|222|^\r\n");
  EXPECT_EQ(sim_->ui.Shown().size(), 1u);
  EXPECT_FALSE(Map()[37].MatchByName);
}

// Keeps every frame shown, the latest information text, and whether Close was called.
class RecordingLearningView : public KeyMapLearningView {
 public:
  std::vector<KeyFrame> frames;
  std::string information;
  bool closed = false;
  void ShowFrame(const KeyFrame& frame) override { frames.push_back(frame); }
  void ShowInformation(const std::string& text) override { information = text; }
  void Close() override { closed = true; }
};

class KeyMapLearningTest : public KeyMapTest {
 protected:
  // view_ is declared before learning_, so it exists when it is passed in. The VK_0 and VK_A rows
  // let a later build succeed.
  KeyMapLearningTest() : learning_(app_, view_) {
    machine_.WriteText(kLocalIni, "[KeyMap]\r\nVK_0=48\r\nVK_A=65\r\n");
  }
  // Sends a fresh press with the lParam the simulated keyboard builds for that key.
  void Press(int virtualKey) {
    learning_.OnKey(virtualKey, sim::KeyLParam(*sim::KeyByVirtualKey(virtualKey), false));
  }
  // Reads back one stored row; a row never written reads as empty.
  std::string Row(const char* name) {
    std::string row;
    app_.ini.ReadIni(kKeyMapSection, name, row, kLocalIni);
    return row;
  }

  RecordingLearningView view_;
  KeyMapLearning learning_;
};

// Back at step 0 stays at 0. Pressing the same key twice writes its codes under two rows, and Back
// then lets SC_CARET be written again.
TEST_F(KeyMapLearningTest, EachKeyIsWrittenAtOnceAndBackRepeatsAStep) {
  learning_.Open();
  EXPECT_EQ(sim_->ui.Shown()[0].style, mb::kInformation);
  learning_.Back();
  EXPECT_EQ(learning_.Step(), 0);
  EXPECT_EQ(view_.information, "赤枠で囲われたキーを押して下さい");
  Press(0xBD);
  EXPECT_EQ(Row("SC_MINUS"), "12|189|-");
  Press(0xBD);  // the same key for the next step stores the same codes
  EXPECT_EQ(Row("SC_CARET"), "12|189|-");
  learning_.Back();
  Press(0xDE);
  EXPECT_EQ(Row("SC_CARET"), "13|222|^");
  EXPECT_EQ(learning_.Step(), 2);
}

// Ten answers reach the first numeric-pad step, whose frame is 23 high. Quitting there writes
// "0|0|" to the pad rows, so the build on close succeeds with entry 60 matching nothing.
TEST_F(KeyMapLearningTest, QuittingAtTheNumericPadRecordsItAsAbsentAndTheBuildSucceeds) {
  learning_.Open();
  for (int key : {0xBD, 0xDE, 0xDC, 0xC0, 0xBB, 0xBA, 0xBC, 0xBE, 0xBF, 0xE2}) Press(key);
  EXPECT_EQ(learning_.Step(), KeyMapLearning::kFirstNumericPadStep);
  EXPECT_EQ(view_.information, "テンキーを使わない場合は「終了」をクリック");
  EXPECT_EQ(view_.frames.back().height, 23);
  learning_.Quit();
  EXPECT_TRUE(view_.closed);
  EXPECT_EQ(Row("SC_NUM9"), "0|0|");
  EXPECT_EQ(Row("SC_DIVIDE_NUM"), "0|0|");
  learning_.OnClosed();
  EXPECT_EQ(sim_->ui.Shown().size(), 1u);  // only the NumLock advice; the build succeeded
  EXPECT_EQ(Map()[60].MatchCode, 0);
}

// Only a fresh press of a key that types is an answer; the rest is left to the window (Alt+F4
// closes it).
TEST_F(KeyMapLearningTest, RepeatsModifiersAndAltCombinationsAreNoAnswer) {
  constexpr std::int32_t kRepeat = 1 << 30;
  constexpr std::int32_t kAlt = 1 << 29;
  auto pressed = [](int virtualKey) {
    return sim::KeyLParam(*sim::KeyByVirtualKey(virtualKey), false);
  };
  struct Case {
    const char* name;
    int virtualKey;
    std::int32_t lParam;
  };
  // Each of these key messages returns false and leaves the learning at step 1 with SC_CARET
  // unwritten.
  const Case cases[] = {
      {"auto-repeat", 0xBD, pressed(0xBD) | kRepeat},
      {"Shift alone", sim::vk::kShift, pressed(sim::vk::kShift)},
      {"Ctrl alone", sim::vk::kControl, pressed(sim::vk::kControl)},
      {"Alt alone", sim::vk::kMenu, pressed(sim::vk::kMenu) | kAlt},
      {"right Shift", 0xA1, 0x00360001},
      {"Alt+F4", 0x73, 0x003E0001 | kAlt},
  };
  // One answer first, so each refused key is checked at step 1.
  learning_.Open();
  Press(0xBD);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(learning_.OnKey(c.virtualKey, c.lParam));
    EXPECT_EQ(learning_.Step(), 1);
    EXPECT_EQ(Row("SC_CARET"), "");
  }
  EXPECT_TRUE(learning_.OnKey(0xDE, pressed(0xDE)));
  EXPECT_EQ(Row("SC_CARET"), "13|222|^");
}

// Frame 13 is 47 high against the usual 23. kLastStep answers leave the view open, and the next
// answer closes it.
TEST_F(KeyMapLearningTest, ThePlusKeyIsTallAndTheLastKeyCloses) {
  EXPECT_EQ(kLearningFrames[13].height, 47);
  learning_.Open();
  for (int step = 0; step < KeyMapLearning::kLastStep; ++step) Press('A');
  EXPECT_FALSE(view_.closed);
  Press('A');
  EXPECT_TRUE(view_.closed);
}

}  // namespace
}  // namespace tolvane
