/*
 * Checks that LayOutCommandBox gives the text and list boxes the full inner width and shortens the
 * window by whatever the list box's rounding to whole rows leaves unused beneath it.
 */
#include "core/command_box_layout.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// A list box whose rows are 13 pixels high, as a real one rounds its height.
class RoundingCommandBox : public CommandBoxLayoutView {
 public:
  int height = 120;
  int textWidth = 0;
  int listWidth = 0;
  int listHeight = 0;

  int InnerWidth() override { return 200; }
  int InnerHeight() override { return height; }
  int ListTop() override { return 21; }
  void SetTextBoxWidth(int width) override { textWidth = width; }
  // Only whole rows of 13 pixels fit, so an ask of 99 gives 99 / 13 = 7 rows, that is 91 pixels.
  int SetListBoxSize(int width, int asked) override {
    listWidth = width;
    listHeight = asked / 13 * 13;
    return listHeight;
  }
  void MakeWindowShorter(int by) override { height -= by; }
};

// The expected numbers trace as follows: 120 less the list top of 21 leaves 99, the list keeps 91
// of them, and the window loses the 8 unused pixels to end at 112.
TEST(CommandBoxLayoutTest, NoEmptyBandStaysUnderTheList) {
  RoundingCommandBox box;
  LayOutCommandBox(box);
  EXPECT_EQ(box.textWidth, 200);
  EXPECT_EQ(box.listWidth, 200);
  EXPECT_EQ(box.listHeight, 91);
  EXPECT_EQ(box.height, 21 + 91);
}

// 151 less 21 leaves 130, exactly ten rows of 13, so nothing is unused and the height stays.
TEST(CommandBoxLayoutTest, AnExactFitLeavesTheWindowAlone) {
  RoundingCommandBox box;
  box.height = 21 + 130;
  LayOutCommandBox(box);
  EXPECT_EQ(box.height, 151);
}

}  // namespace
}  // namespace tolvane
