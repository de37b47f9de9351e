/*
 * Checks how the program posts command text to the simulated CAD. A post waits until Run delivers
 * it, and a newer pending post replaces an older one. The option-letter wait turns a mouse move
 * into the pending surge command, and the zoom start clicks the first corner. The fixture starts
 * the program and the CAD with a 1000 ms search interval and a mouse gesture sensitivity of 8.
 */
#include "cadlink/posting.h"

#include <gtest/gtest.h>

#include "common/cad_scenario.h"

namespace tolvane {
namespace {

class PostingTest : public ::testing::Test {
 protected:
  PostingTest() {
    scenario_.Machine().WriteText(
        testing::kCommonIni,
        "[Properties]\r\nTvSearchAcadInterval=1000\r\nTvMouseGestureSensitive=8\r\n");
    scenario_.StartProgram();
    scenario_.StartCad();
  }
  App& Program() { return scenario_.Program(); }
  sim::SimCad& Cad() { return scenario_.Cad(); }

  testing::CadScenario scenario_;
};

// Both posts only queue and the CAD stays idle; after Run only LINE runs, leaving one history
// entry.
TEST_F(PostingTest, APostRunsAfterTheCallbackAndTheLastOneWins) {
  PostCommand(Program(), "CIRCLE ");
  PostCommand(Program(), "LINE ");
  EXPECT_TRUE(Cad().Idle());
  scenario_.Run(1);
  EXPECT_NE(Cad().Prompt().find("1 点目を指定"), std::string::npos);
  scenario_.Run(100);
  EXPECT_EQ(Cad().History().size(), 1u);
}

// "W" was let through as ZOOM's option letter; its surge command cancels and starts LINE.
class OptionWaitTest : public PostingTest {
 protected:
  // Leaves ZOOM waiting with w typed while the mouse rests at (300, 300), sets ^C^CLINE as the
  // pending command and only then starts the wait.
  void TypeOptionLetter() {
    Cad().Post("ZOOM ");
    scenario_.MoveMouse({300, 300});
    scenario_.TypeKeys("w");
    Program().PendingCommand = "^C^CLINE ";
    StartOptionWait(Program());
  }
};

// A vertical move of 9 pixels at 50 ms ends the wait and runs LINE, whereas the 5-by-5 move of the
// next test does not.
TEST_F(OptionWaitTest, MovingTheMouseReplacesTheLetterByTheSurgeCommand) {
  TypeOptionLetter();
  scenario_.Sim().clock.After(50, [&] { scenario_.MoveMouse({300, 309}); });
  scenario_.Run(1);
  EXPECT_NE(Cad().Prompt().find("1 点目を指定"), std::string::npos) << Cad().Prompt();
}

// Return at 80 ms lets the letter stand, so ZOOM takes its window option and asks for a corner.
TEST_F(OptionWaitTest, AMoveWithinTheDeadZoneKeepsWaiting) {
  TypeOptionLetter();
  scenario_.Sim().clock.After(50, [&] { scenario_.MoveMouse({305, 305}); });
  scenario_.Sim().clock.After(80, [&] { scenario_.PressKey(sim::vk::kReturn); });
  scenario_.Run(1);
  EXPECT_NE(Cad().Prompt().find("コーナーを指定"), std::string::npos) << Cad().Prompt();
}

// A second character ends the wait, so the large move at 90 ms runs nothing and the line ends in "
// wx".
TEST_F(OptionWaitTest, ASecondCharacterEndsTheWaitWithoutRunningAnything) {
  TypeOptionLetter();
  scenario_.Sim().clock.After(50, [&] { scenario_.TypeKeys("x"); });
  scenario_.Sim().clock.After(90, [&] { scenario_.MoveMouse({500, 500}); });
  scenario_.Run(200);
  EXPECT_EQ(scenario_.CommandLine().substr(scenario_.CommandLine().size() - 3), " wx");
}

// The last message sent is a left button down (513, kLeftButtonDown in CadScenario) at the packed
// drag start, leaving the zoom pending at the second corner.
TEST_F(PostingTest, TheZoomStartClicksTheFirstCornerAtTheDragStart) {
  Cad().Post("LINE ");
  Point start = scenario_.Sim().cad.ToClient({200, 200});
  StartZoomWindow(Program(), scenario_.Sim().cad.View(),
                  testing::CadScenario::PackPoint(start));
  scenario_.Run(1);
  EXPECT_TRUE(Program().zoom.ZoomPending);
  EXPECT_NE(Cad().Prompt().find("もう一方のコーナーを指定"), std::string::npos) << Cad().Prompt();
  const sim::SentMessage& click = scenario_.Sim().desktop.Messages().back();
  EXPECT_EQ(click.message.message, 513u);
  EXPECT_EQ(click.message.wParam, 257u);
}

}  // namespace
}  // namespace tolvane
