// The CAD maximised on a second monitor right of the primary one: the toolbox docks beside it
// there, the text window fills the rest of that monitor, and what opens at the cursor stays inside
// the work area of the cursor's monitor.
#include <gtest/gtest.h>

#include "common/cad_scenario.h"
#include "input/command_box.h"
#include "macro/run_command.h"
#include "toolbox/layer_fixture.h"
#include "toolbox/layer_import.h"
#include "toolbox/toolbox.h"
#include "toolbox/toolbox_view_fixture.h"

namespace tolvane {
namespace {

constexpr int kTwips = 15;
constexpr Rect kSecondWork = sim::kSecondMonitor.workArea;
// The recording toolbox's size, in pixels.
constexpr int kToolBoxWidth = 200;
constexpr int kToolBoxHeight = 600;

// The toolbox as the command interpreter reaches it: open, and moved where it is told.
class OpenToolBox : public SubsystemWindows {
 public:
  explicit OpenToolBox(testing::RecordingToolBoxView& view) : view_(view) {}
  bool ToolBoxOpen(App&) override { return true; }
  Rect ToolBoxBounds(App&) override { return view_.bounds; }
  void MoveToolBox(App&, int left, int top) override { movedTo = {left, top}; }

  Point movedTo;

 private:
  testing::RecordingToolBoxView& view_;
};

class NoLayerSelection : public LayerSelectView {
 public:
  int SelectLayers(std::vector<CadLayerRecord>&) override { return 0; }
};

class SecondMonitorTest : public ::testing::Test {
 protected:
  SecondMonitorTest()
      : parts_(toolboxView_),
        scenario_(parts_),
        toolbox_(Program(), toolboxView_),
        palette_(Program()),
        import_(Program(), palette_, layerView_, noSelection_) {
    Desktop().SetMonitors({sim::kPrimaryMonitor, sim::kSecondMonitor});
    scenario_.Machine().WriteText(testing::kCommonIni,
                                  "[Properties]\r\nTvSearchAcadInterval=1000\r\n"
                                  "[ShortCmd]\r\n01=L|_LINE_|線分\r\n02=LA|_LAYER_|画層\r\n");
    scenario_.StartProgram();
    scenario_.StartCad();
    scenario_.Run(1);
    Desktop().MoveWindow(scenario_.Sim().cad.MainWindow(), kSecondWork);
  }

  App& Program() { return scenario_.Program(); }
  sim::SimDesktop& Desktop() { return scenario_.Sim().desktop; }
  Rect WindowRect(WindowHandle window) { return Desktop().WindowRect(window); }

  testing::RecordingToolBoxView toolboxView_;
  OpenToolBox parts_;
  testing::CadScenario scenario_;
  ToolBox toolbox_;
  LayerPalette palette_;
  testing::RecordingLayerView layerView_;
  NoLayerSelection noSelection_;
  LayerImport import_;
};

TEST_F(SecondMonitorTest, TheToolBoxAndTheTextWindowShareTheCadsMonitor) {
  struct Case {
    int align;
    int toolboxLeft;  // pixels
    Rect cad;
  };
  for (const Case& each : {Case{1, kSecondWork.right - kToolBoxWidth, {1280, 0, 3000, 1040}},
                           Case{0, kSecondWork.left, {1480, 0, 3200, 1040}}}) {
    SCOPED_TRACE(each.align);
    Program().settings.TvToolBoxAlign = each.align;
    toolbox_.AlignmentWindow();
    EXPECT_EQ(toolboxView_.bounds,
              (Rect{each.toolboxLeft * kTwips, kSecondWork.top * kTwips,
                    (each.toolboxLeft + kToolBoxWidth) * kTwips, kSecondWork.bottom * kTwips}));
    EXPECT_EQ(WindowRect(scenario_.Sim().cad.MainWindow()), each.cad);
    import_.PlaceTextWindow();
    EXPECT_EQ(WindowRect(scenario_.Sim().cad.TextWindow()), each.cad);
  }
}

TEST_F(SecondMonitorTest, TheToolBoxCallPutsTheToolBoxInTheCadsMonitorsCorner) {
  RunCommand(Program(), "$CALL(\"TB_SHOW\")", false);
  EXPECT_EQ(parts_.movedTo, (Point{(kSecondWork.right - kToolBoxWidth) * kTwips,
                                   (kSecondWork.bottom - kToolBoxHeight) * kTwips}));
}

TEST_F(SecondMonitorTest, TheCommandBoxAndThePopupStayOnTheCursorsMonitor) {
  testing::FakeCommandBox& box = scenario_.CommandBox();
  // Near the monitors' shared edge: the primary monitor's work area would push the box onto it.
  Desktop().SetCursor({kSecondWork.left + 5, kSecondWork.bottom - 5});
  OpenCommandBox(Program(), "");
  EXPECT_EQ(box.bounds.left, kSecondWork.left * kTwips);
  EXPECT_EQ(box.bounds.bottom, kSecondWork.bottom * kTwips);
  Desktop().SetCursor({kSecondWork.right - 5, kSecondWork.top + 5});
  OpenCommandBox(Program(), "");
  EXPECT_EQ(box.bounds.right, kSecondWork.right * kTwips);
  EXPECT_EQ(box.bounds.top, kSecondWork.top * kTwips);

  Point cursor{2400, 700};
  Desktop().SetCursor(cursor);
  RunCommand(Program(), "$CALL(\"PM_SHOW\")", false);
  ASSERT_EQ(scenario_.Sim().ui.PoppedAt().size(), 1u);
  EXPECT_EQ(scenario_.Sim().ui.PoppedAt()[0], cursor);
}

}  // namespace
}  // namespace tolvane
