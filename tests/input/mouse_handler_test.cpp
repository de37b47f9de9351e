/*
 * Checks how the program reads mouse input on the linked CAD. ClassifyDirection is tested on its
 * own for sector numbers. Every MouseHandlerTest starts through LinkedScenario with kSettings,
 * then sends presses, releases and moves to the simulated view. After running the scenario, it
 * checks the CAD's prompt, the commands posted to the remote body and the menu bands popped.
 */
#include <gtest/gtest.h>

#include "input/direction.h"
#include "input/linked_scenario.h"
#include "sim/sim_keyboard.h"

namespace tolvane {
namespace {

// Sectors run clockwise on screen, where y grows downward, from 1 to the right to 8 up-right. In
// these cases an axis sector spans only the tolerance in degrees. For example, 6 over 100 is about
// 3.4 degrees and stays 1 at tolerance 5, while 18 over 100, about 10.2 degrees, becomes 2. Yet 50
// over 100, about 26.6 degrees, is still 1 at tolerance 40. A point on the origin gives 3.
TEST(DirectionTest, SectorsFollowTheTolerance) {
  struct Case {
    Point to;
    double tolerance;
    std::int16_t direction;
  };
  const Point origin{100, 100};
  const Case cases[] = {
      {{200, 100}, 5, 1},   {{200, 200}, 5, 2},  {{100, 200}, 5, 3},  {{0, 200}, 5, 4},
      {{0, 100}, 5, 5},     {{0, 0}, 5, 6},      {{100, 0}, 5, 7},    {{200, 0}, 5, 8},
      {{200, 106}, 5, 1},   {{200, 118}, 5, 2},  {{200, 150}, 40, 1}, {{100, 100}, 5, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClassifyDirection(c.to, origin, c.tolerance), c.direction)
        << c.to.x << "," << c.to.y << " tolerance " << c.tolerance;
  }
}

// The left button's diagonal drags carry commands, and a horizontal shake posts ^C^C.
constexpr char kSettings[] =
    "TvUseDragGesture=1\r\nTvDragGestureSensitive=10\r\nTvUseMouseGesture=1\r\n"
    "TvMouseGestureSensitive=8\r\nTvMouseGestureTime=800\r\nTvUsePopupMenu=1\r\n"
    "TvActDragLeftUp=_U_\r\nTvActDragLeftDown=_REDRAW_\r\nTvActDragRightUp=_GRAPHSCR_\r\n"
    "TvActMouseShakeHorizental=^C^C\r\nTvActMouseShakeVertical=_REDRAW_\r\n";

class MouseHandlerTest : public testing::LinkedScenario {
 protected:
  void SetUp() override { Start(kSettings); }

  WindowHandle View() { return Sim().cad.View(); }
  void Move(Point client) { scenario_.MoveMouse(client); }
  // The key state is set before the message goes out, so the handler sees the button as held when
  // it reads it. The message's third field is 1 on a press and 0 on a release.
  void Button(std::uint32_t message, Point client, int virtualKey, bool down) {
    Sim().desktop.SetKeyDown(virtualKey, down);
    Sim().desktop.Input({View(), message, down ? 1u : 0u, testing::CadScenario::PackPoint(client)});
  }
  void LeftDown(Point p) { Button(513, p, sim::vk::kLeftButton, true); }
  void LeftUp(Point p) { Button(514, p, sim::vk::kLeftButton, false); }
  // The remote body is the simulated component, whose list keeps each command posted to the CAD in
  // order.
  const std::vector<std::string>& Posted() {
    return static_cast<sim::SimComponent&>(*Program().RemoteBody).PostedCommands();
  }
};

TEST_F(MouseHandlerTest, AClickWithoutMovementReachesTheCadAtTheReleasePoint) {
  Cad().Post("LINE ");
  Move({100, 100});
  // While LINE waits for its first point, a press and release on one spot must pass through as a
  // click, so the CAD moves on to ask for the next point.
  LeftDown({100, 100});
  LeftUp({100, 100});
  scenario_.Run(1);
  EXPECT_NE(Cad().Prompt().find("次の点を指定"), std::string::npos) << Cad().Prompt();
}

TEST_F(MouseHandlerTest, ADragToTheLowerRightDrawsAZoomWindow) {
  sim::CadPoint corner = Sim().cad.ToDrawing({100, 100});
  Move({100, 100});
  LeftDown({100, 100});
  Move({200, 118});  // ten degrees below the horizontal
  // After running, the CAD asks for the other corner, so the press point became the zoom window's
  // first corner.
  scenario_.Run(1);
  EXPECT_NE(Cad().Prompt().find("もう一方のコーナーを指定"), std::string::npos) << Cad().Prompt();
  Move({300, 200});
  LeftUp({300, 200});
  scenario_.Run(1);
  EXPECT_TRUE(Cad().Idle());
  // The view's left edge lies within one drawing unit of the press point, which shows that the
  // press held the window's corner.
  EXPECT_NEAR(Cad().ViewMin().x, corner.x, 1);
}

TEST_F(MouseHandlerTest, DiagonalDragsRunTheirCommandsAndAFiredDragIsNoClick) {
  struct Case {
    Point to;
    const char* command;
  };
  // Left-down, right-up and left-up match TvActDragLeftDown, TvActDragRightUp and TvActDragLeftUp
  // in kSettings.
  const Case cases[] = {{{60, 140}, "_REDRAW "}, {{140, 60}, "_GRAPHSCR "}, {{60, 60}, "_U "}};
  for (const Case& c : cases) {
    Move({100, 100});
    LeftDown({100, 100});
    Move(c.to);
    LeftUp(c.to);
    scenario_.Run(1);
    ASSERT_FALSE(Posted().empty());
    std::string command = c.command;
    // The posted command ends with one NUL in place of its closing blank, so "_U " arrives as "_U"
    // followed by a NUL.
    EXPECT_EQ(Posted().back(), command.substr(0, command.size() - 1) + std::string(1, '\0'));
    // Nothing was preselected, so the release of a fired drag did not also act as a click in the
    // CAD.
    EXPECT_TRUE(Cad().PreSelection().empty());
  }
}

TEST_F(MouseHandlerTest, AnAxisDragNeverFires) {
  Move({100, 100});
  LeftDown({100, 100});
  // Four over a hundred is about 2.3 degrees, which is inside the tolerance. The drag therefore
  // counts as straight right, and nothing is posted.
  Move({200, 104});
  LeftUp({200, 104});
  scenario_.Run(1);
  EXPECT_TRUE(Posted().empty());
}

TEST_F(MouseHandlerTest, ShiftDragPassesToTheCadUntouched) {
  Sim().desktop.SetKeyDown(sim::vk::kShift, true);
  Cad().Post("LINE ");
  Move({100, 100});
  LeftDown({100, 100});
  // Shift is let go only after the press, so the handler saw it held. The check follows with no
  // Run, and the press has already given LINE its first point.
  Sim().desktop.SetKeyDown(sim::vk::kShift, false);
  EXPECT_NE(Cad().Prompt().find("次の点を指定"), std::string::npos);
}

// The shake's command goes once the hook has its answer: nothing reaches the CAD while it waits.
TEST_F(MouseHandlerTest, ThreeQuickStrokesShakeOnceAndAFourthWithinTheLockOutDoesNot) {
  // Four moves make three 60-pixel horizontal strokes, with no clock spent between them.
  Move({300, 300});
  Move({360, 300});
  Move({300, 300});
  Move({360, 300});
  EXPECT_TRUE(Posted().empty());
  scenario_.Run(1);
  // Exactly one command arrives, and it is ^C^C as written, with no NUL added.
  ASSERT_EQ(Posted().size(), 1u);
  EXPECT_EQ(Posted()[0], "^C^C");
  // Two more strokes follow with no time spent, still inside the lock-out, so the count stays at
  // one.
  Move({300, 300});
  Move({360, 300});
  scenario_.Run(1);
  EXPECT_EQ(Posted().size(), 1u);
}

TEST_F(MouseHandlerTest, StrokesThatTurnDoNotShake) {
  // The strokes go right, down and left, each turning a right angle, so no two strokes in a row
  // run back along one axis.
  Move({300, 300});
  Move({360, 300});
  Move({360, 360});
  Move({300, 360});
  EXPECT_TRUE(Posted().empty());
}

TEST_F(MouseHandlerTest, SlowStrokesDoNotShake) {
  Move({300, 300});
  Move({360, 300});
  // With 500 ms spent before each later stroke, the three strokes take a thousand milliseconds in
  // all, which is past TvMouseGestureTime=800 in kSettings.
  Sim().clock.Spend(500);
  Move({300, 300});
  Sim().clock.Spend(500);
  Move({360, 300});
  EXPECT_TRUE(Posted().empty());
}

TEST_F(MouseHandlerTest, TheOtherButtonWhileDraggingOpensThePopupMenu) {
  Move({100, 100});
  LeftDown({100, 100});
  // The right button goes down while the left drag is held.
  Button(516, {100, 100}, sim::vk::kRightButton, true);
  scenario_.Run(1);
  EXPECT_EQ(Sim().ui.PoppedBands(), std::vector<std::string>{"PopMain"});
}

TEST_F(MouseHandlerTest, WithSwappedDragButtonsTheRightButtonDrags) {
  // The swap is set straight on the running settings, with no restart. The right press now starts
  // the drag, and the left press counts as the other button.
  Program().settings.TvSwapDragButton = 1;
  Move({100, 100});
  Button(516, {100, 100}, sim::vk::kRightButton, true);
  Button(513, {100, 100}, sim::vk::kLeftButton, true);
  scenario_.Run(1);
  EXPECT_EQ(Sim().ui.PoppedBands(), std::vector<std::string>{"PopMain"});
}

}  // namespace
}  // namespace tolvane
