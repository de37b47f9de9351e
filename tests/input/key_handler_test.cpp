#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "input/linked_scenario.h"
#include "sim/sim_keyboard.h"

namespace tolvane {
namespace {

using namespace std::string_literals;

constexpr char kSettings[] =
    "TvUseSurgeKey=1\r\nTvUseAutoNarrow=1\r\nTvUseShortCmd=1\r\nTvUseCmdlineCalc=1\r\n"
    "TvUseKeyClick=1\r\nTvKeyClickTime=300\r\nTvKeyClickCtrl=^C^C_ZOOM_\r\n"
    "TvKeyClickShift=_REDRAW_\r\nTvMouseGestureSensitive=8\r\nTvUseExplicitOrtho=1\r\n"
    "[Key1]\r\n1='_ZOOM _E_\r\nL=_LINE_\r\n"
    "[Key3]\r\n1=NEVER_\r\nU=^C^C_CIRCLE_\r\n"
    "[ShortCmd]\r\n01=C|_CIRCLE_|円\r\n";

class KeyHandlerTest : public testing::LinkedScenario {
 protected:
  void SetUp() override { Start(kSettings); }

  // A key as it arrives while an input method is on: wParam is VK_PROCESSKEY.
  void PressThroughInputMethod(int virtualKey, bool shift) {
    const sim::SimKey& key = *sim::KeyByVirtualKey(virtualKey);
    Sim().desktop.SetKeyDown(sim::vk::kShift, shift);
    Sim().desktop.Input({Sim().cad.View(), 256, 229, sim::KeyLParam(key, false)});
    Sim().desktop.Input({Sim().cad.View(), 257, 229, sim::KeyLParam(key, true)});
    Sim().desktop.SetKeyDown(sim::vk::kShift, false);
  }
  // Every character in turn through the input method, with no time for the program's timers.
  void TypeThroughInputMethod(const std::string& text) {
    for (char character : text) {
      bool shift = false;
      const sim::SimKey* key = sim::KeyByCharacter(std::string(1, character), shift);
      ASSERT_NE(key, nullptr) << character;
      PressThroughInputMethod(key->virtualKey, shift);
    }
  }
  // Enter as a finger presses it (physically down while it arrives) or as a program posts it.
  void Enter(bool physically) {
    const sim::SimKey& key = *sim::KeyByVirtualKey(sim::vk::kReturn);
    Sim().desktop.SetKeyDown(sim::vk::kReturn, physically);
    Sim().desktop.Input({Sim().cad.View(), 256, 13, sim::KeyLParam(key, false)});
    Sim().desktop.SetKeyDown(sim::vk::kReturn, false);
    Sim().desktop.Input({Sim().cad.View(), 257, 13, sim::KeyLParam(key, true)});
  }
  bool Entered(const std::string& historyLine) {
    const std::vector<std::string>& history = Cad().History();
    return std::find(history.begin(), history.end(), historyLine) != history.end();
  }
  const std::vector<std::string>& Posted() {
    return static_cast<sim::SimComponent&>(*Program().RemoteBody).PostedCommands();
  }
  void StartLineAtSecondPoint() {
    Cad().Post("LINE 0,0 ");
    ASSERT_NE(Cad().Prompt().find("[元に戻す(U)]"), std::string::npos);
  }
};

TEST_F(KeyHandlerTest, ASurgeKeyAtTheIdlePromptRunsAndTheLetterNeverArrives) {
  scenario_.PressKey('L');
  EXPECT_EQ(Line(), "ｺﾏﾝﾄﾞ: ");
  scenario_.Run(1);
  EXPECT_NE(Cad().Prompt().find("1 点目を指定"), std::string::npos);
}

// Current releases print the idle prompt full-width and the running command's name before a prompt.
TEST_F(KeyHandlerTest, ACurrentReleasesPromptsFireTheSameKeys) {
  Cad().SetRelease(sim::CadRelease::Current);
  scenario_.PressKey('L');
  scenario_.Run(1);
  EXPECT_EQ(Cad().Prompt(), "LINE 1 点目を指定:");
  Cad().Post("0,0 ");
  scenario_.MoveMouse({200, 200});
  scenario_.PressKey('U');
  EXPECT_EQ(Cad().Typed(), "u");
  Sim().clock.After(40, [&] { scenario_.MoveMouse({200, 220}); });
  scenario_.Run(1);
  EXPECT_EQ(Cad().Prompt().find("CIRCLE 円の中心点を指定"), 0u) << Cad().Prompt();
}

TEST_F(KeyHandlerTest, WithATypedCharacterTheKeyIsTypedNormally) {
  scenario_.TypeKeys("c");
  scenario_.PressKey('L');
  scenario_.Run(1);
  EXPECT_EQ(Line(), "ｺﾏﾝﾄﾞ: cl");
}

TEST_F(KeyHandlerTest, DigitsFireOnlyWhileACommandIsAwaited) {
  StartLineAtSecondPoint();
  scenario_.PressKey('1');
  scenario_.Run(1);
  EXPECT_EQ(Cad().Typed(), "1");
  Cad().Post("^C");
  scenario_.PressKey('1');
  scenario_.Run(1);
  EXPECT_EQ(Posted().back(), "'_ZOOM _E\0"s);
}

TEST_F(KeyHandlerTest, AnOptionLetterIsTypedAndReplacedOnlyWhenTheMouseMoves) {
  StartLineAtSecondPoint();
  scenario_.MoveMouse({200, 200});
  scenario_.PressKey('U');
  EXPECT_EQ(Cad().Typed(), "u");
  Sim().clock.After(40, [&] { scenario_.MoveMouse({200, 220}); });
  scenario_.Run(1);
  EXPECT_NE(Cad().Prompt().find("円の中心点を指定"), std::string::npos) << Cad().Prompt();
}

TEST_F(KeyHandlerTest, AConfirmedOptionLetterStays) {
  StartLineAtSecondPoint();
  scenario_.MoveMouse({200, 200});
  scenario_.PressKey('U');
  Sim().clock.After(40, [&] { scenario_.PressKey(sim::vk::kReturn); });
  scenario_.Run(1);
  EXPECT_EQ(Cad().RunningCommand(), "LINE");
}

TEST_F(KeyHandlerTest, ShiftNeverFiresASurgeKeyButTheInputMethodIsBypassed) {
  PressThroughInputMethod('L', true);
  scenario_.Run(1);
  EXPECT_EQ(Line(), "ｺﾏﾝﾄﾞ: L");
  PressThroughInputMethod('X', false);
  scenario_.Run(1);
  EXPECT_EQ(Line(), "ｺﾏﾝﾄﾞ: LX");
}

// The keys come faster than the posting timer fires: each character arrives, in order, as the
// text it is, and a key that would pass to the CAD waits behind them.
TEST_F(KeyHandlerTest, CharactersTypedThroughTheInputMethodArriveWholeAndAsText) {
  enum class Then { Nothing, EnterPressed, EnterPosted };
  struct Case {
    const char* typed;
    Then then;
    const char* line;  // what stands typed afterwards, or the line Enter entered
  };
  const Case cases[] = {
      {"100\\$^C'", Then::Nothing, "100\\$^C'"},
      {"1..5", Then::Nothing, "1,5"},
      {"10*3", Then::EnterPressed, "次の点を指定 または [元に戻す(U)]: 30"},
      {"100", Then::EnterPosted, "次の点を指定 または [元に戻す(U)]: 100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Cad().Post("^C^C");
    StartLineAtSecondPoint();
    TypeThroughInputMethod(c.typed);
    if (c.then != Then::Nothing) Enter(c.then == Then::EnterPressed);
    EXPECT_EQ(Cad().Typed(), "");  // nothing yet: all of it waits for the timer
    scenario_.Run(1);
    if (c.then == Then::Nothing) {
      EXPECT_EQ(Cad().Typed(), c.line);
    } else {
      EXPECT_TRUE(Entered(c.line)) << Cad().Typed();
    }
  }
  EXPECT_TRUE(Sim().shell.Requests().empty()) << "a leading \\ opened a registered file";
  EXPECT_TRUE(Sim().ui.Shown().empty()) << "a $ was read as a macro";
}

// The surge command waits for the timer; a key typed meanwhile comes after it, not instead.
TEST_F(KeyHandlerTest, AKeyTypedBeforeAPostedSurgeCommandRunsFollowsIt) {
  scenario_.PressKey('L');
  TypeThroughInputMethod("1");
  scenario_.Run(1);
  EXPECT_NE(Cad().Prompt().find("1 点目を指定"), std::string::npos) << Cad().Prompt();
  EXPECT_EQ(Cad().Typed(), "1");
}

// While the CAD waits for the hook's answer, a key costs it one reading of its line at most, and
// nothing is sent to it: the surge command, the option letter typed past the input method and the
// calculator's result all go once the answer is back.
TEST_F(KeyHandlerTest, AKeyReadsTheLineOnceAndSendsNothingBeforeItsAnswer) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    std::function<void()> press;
    int reads;
  };
  const Case cases[] = {
      {"surge key at the idle prompt", [] {}, [&] { scenario_.PressKey('L'); }, 1},
      {"letter after others", [&] { scenario_.TypeKeys("ab"); }, [&] { scenario_.PressKey('C'); },
       1},
      {"second dot at point input", [&] { StartLineAtSecondPoint(); scenario_.TypeKeys("1."); },
       [&] { scenario_.PressKey(0xBE); }, 1},
      {"option letter through the input method",
       [&] {
         StartLineAtSecondPoint();
         scenario_.MoveMouse({200, 200});
       },
       [&] { PressThroughInputMethod('U', false); }, 1},
      {"Enter after arithmetic", [&] { scenario_.TypeKeys("1+2"); },
       [&] { scenario_.PressKey(sim::vk::kReturn); }, 1},
      {"Shift with a letter", [] {}, [&] { scenario_.PressKey('L', true); }, 0},
  };
  auto& component = static_cast<sim::SimComponent&>(*Program().RemoteBody);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cad().Post("^C^C");
    c.prepare();
    scenario_.Run(100);
    int readsBefore = component.Calls("acGetPrompt");
    int postsBefore = component.Calls("acPostCommand");
    c.press();
    EXPECT_EQ(component.Calls("acGetPrompt") - readsBefore, c.reads);
    EXPECT_EQ(component.Calls("acPostCommand"), postsBefore);
    scenario_.Run(1);
  }
}

// The hook gave up waiting while the key was being handled (a slow component or calculator): the
// CAD has the key, so nothing the answer asked for may follow it.
TEST_F(KeyHandlerTest, AnAnswerTooLateToCountDoesNothingInsteadOfTheKey) {
  bool tooLate = false;
  Sim().windowHook.SetAnswerTooLate([&] { return tooLate; });
  struct Case {
    const char* name;
    std::function<void()> press;
    std::string line;  // the CAD's line once the timers have run
  };
  const Case cases[] = {
      {"surge key", [&] { scenario_.PressKey('L'); }, "ｺﾏﾝﾄﾞ: l"},
      {"typed through the input method", [&] { TypeThroughInputMethod("5"); }, "ｺﾏﾝﾄﾞ: "},
      {"key with the drag button held",
       [&] {
         Sim().desktop.SetKeyDown(sim::vk::kLeftButton, true);
         scenario_.PressKey('C');
         Sim().desktop.SetKeyDown(sim::vk::kLeftButton, false);
       },
       "ｺﾏﾝﾄﾞ: c"},
      // Only the late answer's own posts go: the one before it, answered in time, stays.
      {"second of two",
       [&] {
         tooLate = false;
         scenario_.TypeKeys("c");
         TypeThroughInputMethod("1");
         tooLate = true;
         TypeThroughInputMethod("2");
       },
       "ｺﾏﾝﾄﾞ: c1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cad().Post("^C");
    tooLate = true;
    c.press();
    scenario_.Run(100);
    EXPECT_EQ(Line(), c.line);
    EXPECT_FALSE(scenario_.CommandBox().shown);
  }
  // A key that passes anyway may still do what it asks for: Shift's release clicks.
  scenario_.PressKey(sim::vk::kShift);
  scenario_.Run(1);
  EXPECT_EQ(Posted().back(), "_REDRAW\0"s);
}

TEST_F(KeyHandlerTest, AnOptionLetterAnsweredTooLateIsNotTypedAgain) {
  StartLineAtSecondPoint();
  Sim().windowHook.SetAnswerTooLate([] { return true; });
  scenario_.MoveMouse({200, 200});
  PressThroughInputMethod('U', false);
  Sim().clock.After(40, [&] { scenario_.MoveMouse({200, 220}); });
  scenario_.Run(100);
  EXPECT_EQ(Cad().Typed(), "");
  EXPECT_EQ(Cad().RunningCommand(), "LINE");
}

TEST_F(KeyHandlerTest, TwoDotsBecomeACommaAtPointInput) {
  StartLineAtSecondPoint();
  scenario_.TypeKeys("1.");
  scenario_.PressKey(0xBE);
  scenario_.Run(1);
  scenario_.TypeKeys("2");
  EXPECT_EQ(Cad().Typed(), "1,2");
}

TEST_F(KeyHandlerTest, AltHeldOrADialogOpenLeavesKeysAlone) {
  const sim::SimKey& key = *sim::KeyByVirtualKey('L');
  std::int32_t withAlt = sim::KeyLParam(key, false) | (1 << 29);
  Sim().desktop.Input({Sim().cad.View(), 256, 'L', withAlt});
  scenario_.Run(1);
  EXPECT_EQ(Line(), "ｺﾏﾝﾄﾞ: l");
  Program().DialogBusy = true;
  scenario_.PressKey('L');
  scenario_.Run(1);
  EXPECT_EQ(Line(), "ｺﾏﾝﾄﾞ: ll");
}

TEST_F(KeyHandlerTest, AQuickCtrlOrShiftAloneIsAClick) {
  struct Case {
    int key;
    std::uint64_t held;
    bool otherKeyBetween;
    bool clicked;
  };
  const Case cases[] = {{sim::vk::kControl, 100, false, true},
                        {sim::vk::kControl, 400, false, false},
                        {sim::vk::kControl, 100, true, false},
                        {sim::vk::kShift, 100, false, true}};
  for (const Case& c : cases) {
    size_t before = Posted().size();
    const sim::SimKey& key = *sim::KeyByVirtualKey(c.key);
    Sim().desktop.SetKeyDown(c.key, true);
    Sim().desktop.Input({Sim().cad.View(), 256, static_cast<std::uintptr_t>(c.key),
                         sim::KeyLParam(key, false)});
    if (c.otherKeyBetween) scenario_.PressKey('C');
    Sim().clock.Spend(c.held);
    Sim().desktop.SetKeyDown(c.key, false);
    Sim().desktop.Input({Sim().cad.View(), 257, static_cast<std::uintptr_t>(c.key),
                         sim::KeyLParam(key, true)});
    scenario_.Run(1);
    EXPECT_EQ(Posted().size() > before, c.clicked) << c.key << " held " << c.held;
  }
}

TEST_F(KeyHandlerTest, CtrlHeldWhileTheMouseMovesSwitchesOrthoByDirectionAndIsNoClick) {
  const sim::SimKey& ctrl = *sim::KeyByVirtualKey(sim::vk::kControl);
  scenario_.MoveMouse({300, 300});
  Sim().desktop.SetKeyDown(sim::vk::kControl, true);
  Sim().desktop.Input({Sim().cad.View(), 256, 17, sim::KeyLParam(ctrl, false)});
  scenario_.MoveMouse({305, 303});  // within the dead zone: nothing
  scenario_.Run(1);
  EXPECT_TRUE(Posted().empty());
  scenario_.MoveMouse({400, 310});
  scenario_.Run(1);
  scenario_.MoveMouse({420, 320});  // same axis: said once only
  scenario_.Run(1);
  scenario_.MoveMouse({400, 400});
  scenario_.Run(1);
  Sim().desktop.SetKeyDown(sim::vk::kControl, false);
  Sim().desktop.Input({Sim().cad.View(), 257, 17, sim::KeyLParam(ctrl, true)});
  scenario_.Run(1);
  EXPECT_EQ(Posted(), (std::vector<std::string>{"'ORTHO ON\0"s, "'ORTHO OFF\0"s}));
  EXPECT_EQ(Cad().GetVar("ORTHOMODE"), "0");
}

TEST_F(KeyHandlerTest, KeysInAnAddOnWindowOfTheCadCountAsInAView) {
  WindowHandle zodav = Sim().cad.AddZodavWindow();
  const sim::SimKey& key = *sim::KeyByVirtualKey('L');
  Sim().desktop.Input({zodav, 256, 'L', sim::KeyLParam(key, false)});
  scenario_.Run(1);
  EXPECT_NE(Cad().Prompt().find("1 点目を指定"), std::string::npos);
}

TEST_F(KeyHandlerTest, AKeyWithTheDragButtonHeldOpensTheCommandBox) {
  Sim().desktop.SetKeyDown(sim::vk::kLeftButton, true);
  scenario_.PressKey('C');
  Sim().desktop.SetKeyDown(sim::vk::kLeftButton, false);
  EXPECT_EQ(Line(), "ｺﾏﾝﾄﾞ: ");
  scenario_.Run(1);
  // "C" alone names one short command: it runs without the box being shown.
  EXPECT_FALSE(scenario_.CommandBox().shown);
  EXPECT_NE(Cad().Prompt().find("円の中心点を指定"), std::string::npos);
}

TEST_F(KeyHandlerTest, TheCalculatorReplacesArithmeticOnEnterOrSpace) {
  struct Case {
    bool atPoint;
    const char* typed;
    int key;
    std::string posted;  // empty: the key passes to the CAD
  };
  const Case cases[] = {
      {true, "10*3", sim::vk::kReturn, "\b\b\b\b30\0"s},
      {false, "1+1", sim::vk::kSpace, "\b\b\b2"},
      {true, "-5*2", sim::vk::kReturn, "\b\b\b\b-10\0"s},
      {true, "100", sim::vk::kReturn, ""},
      {true, "1=1", sim::vk::kReturn, ""},
      {false, "-layer", sim::vk::kReturn, ""},
      {false, "line", sim::vk::kReturn, ""},
  };
  for (const Case& c : cases) {
    Cad().Post("^C^C");
    if (c.atPoint) StartLineAtSecondPoint();
    Cad().Type(c.typed);
    size_t before = Posted().size();
    scenario_.PressKey(c.key);
    scenario_.Run(1);
    if (c.posted.empty()) {
      EXPECT_EQ(Posted().size(), before) << c.typed;
    } else {
      ASSERT_GT(Posted().size(), before) << c.typed;
      EXPECT_EQ(Posted().back(), c.posted) << c.typed;
    }
  }
}

TEST_F(KeyHandlerTest, TheCalculatorVariantRejectsFirstThenTypes) {
  Program().settings.TvCmdlineCalcOpt = 1;
  StartLineAtSecondPoint();
  Cad().Type("10*3");
  scenario_.PressKey(sim::vk::kReturn);
  scenario_.Run(1);
  EXPECT_EQ(Posted().back(), ".^M30");
  EXPECT_EQ(Cad().Typed(), "30");
}

// A key map without its first codes and without the numeric pad: what it does not know matches no
// key. Read as 0, "VK_0" would make Backspace and Tab the digits 8 and 9, and a key without a scan
// code the absent numeric-pad 0.
class UnknownKeysTest : public testing::LinkedScenario {
 protected:
  void SetUp() override {
    std::string rows = testing::kKeyMapRows;
    rows = rows.substr(rows.find("SC_MINUS"));
    for (size_t at = rows.find("SC_DIVIDE_NUM"); at < rows.size(); at = rows.find("SC_", at + 1)) {
      size_t value = rows.find('=', at) + 1;
      rows.replace(value, rows.find('\r', value) - value, "0|0|");
    }
    scenario_.Machine().WriteText(testing::kLocalIni,
                                  "[System]\r\nTvShowHello=1\r\n[KeyMap]\r\n" + rows);
    Start("TvUseSurgeKey=1\r\n[Key1]\r\n0=_ZOOM_\r\n8=_QSAVE_\r\n9=_QSAVE_\r\n"
          "I=_QSAVE_\r\nJ=_QSAVE_\r\n");
  }
};

TEST_F(UnknownKeysTest, KeysTheKeyMapDoesNotKnowFireNothing) {
  EXPECT_TRUE(Sim().ui.Shown().empty()) << "the numeric pad left out is no fault";
  scenario_.PressKey(sim::vk::kBack);
  scenario_.PressKey(sim::vk::kTab);
  Sim().desktop.Input({Sim().cad.View(), 256, 0, 1});  // no scan code: an injected character
  scenario_.Run(1);
  EXPECT_EQ(Line(), "ｺﾏﾝﾄﾞ: ");
  EXPECT_TRUE(static_cast<sim::SimComponent&>(*Program().RemoteBody).PostedCommands().empty());
}

}  // namespace
}  // namespace tolvane
