/*
 * Checks the menu model: a MenuBar holds named bands made on first request, each band keeps its
 * tools in order with enabled and checked flags, and a choice made as a band name plus a position
 * leads back to a tool. Lookups by name are exact and go to the first match; unknown names give
 * null or false and change nothing.
 */
#include "base/menu_model.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(MenuModelTest, BandsAreMadeOnDemandAndKeptApart) {
  MenuBar bar;
  // FindBand only looks and returns null for an unknown name; GetBand makes the band when it is
  // missing.
  EXPECT_EQ(bar.FindBand("PopTray"), nullptr);

  Band& tray = bar.GetBand("PopTray");
  tray.AddTool(1, "Quit", "Tolvane終了");
  Band& popup = bar.GetBand("PopMain");
  popup.AddTool(101, "Cancel", "キャンセル");

  // Both requests must return the same object, so a reference taken earlier stays valid after
  // another band is added.
  EXPECT_EQ(&bar.GetBand("PopTray"), &tray) << "a second request made a new band";
  EXPECT_EQ(bar.FindBand("PopTray"), &tray);
  EXPECT_EQ(tray.Name(), "PopTray");

  popup.RemoveAllTools();
  EXPECT_TRUE(popup.Tools().empty());
  ASSERT_EQ(tray.Tools().size(), 1u) << "removing the tools of one band emptied another";
  EXPECT_EQ(tray.Tools()[0].caption, "Tolvane終了");
}

TEST(MenuModelTest, ToolsKeepTheirOrderAndAreFoundByTheFirstOfAName) {
  MenuBar bar;
  Band& band = bar.GetBand("PopMain");
  // AddTool returns the new tool, so its fields can be set in place.
  band.AddTool(1001, "InCommand", "線分").command = "_LINE ";
  Tool& circle = band.AddTool(1001, "InCommand", "円");
  circle.command = "_CIRCLE ";
  circle.separatorAbove = true;
  Tool& cancel = band.AddTool(101, "Cancel", "キャンセル");

  EXPECT_TRUE(cancel.enabled) << "a new tool is enabled";
  EXPECT_FALSE(cancel.checked) << "a new tool is unchecked";
  ASSERT_EQ(band.Tools().size(), 3u);
  EXPECT_EQ(band.Tools()[1].command, "_CIRCLE ");
  EXPECT_TRUE(band.Tools()[1].separatorAbove);
  EXPECT_EQ(band.Tools()[2].id, 101);
  ASSERT_NE(band.FindTool("InCommand"), nullptr);
  // Two tools share the name "InCommand"; the first added is the one found.
  EXPECT_EQ(band.FindTool("InCommand")->caption, "線分");
  EXPECT_EQ(band.FindTool("incommand"), nullptr) << "names are exact";
  EXPECT_EQ(band.FindTool("Quit"), nullptr);
}

TEST(MenuModelTest, CheckMarksAndEnabledStateFollowTheToolName) {
  MenuBar bar;
  Band& sizes = bar.GetBand("PopFontSize");
  sizes.AddTool(1, "FontSize00", "自動");
  sizes.AddTool(2, "FontSize07", "7");
  sizes.AddTool(3, "FontSize08", "8");

  sizes.SetChecked("FontSize07", true);
  sizes.SetEnabled("FontSize08", false);
  EXPECT_TRUE(sizes.Checked("FontSize07"));
  EXPECT_FALSE(sizes.Checked("FontSize00"));
  EXPECT_TRUE(sizes.Enabled("FontSize07"));
  EXPECT_FALSE(sizes.Enabled("FontSize08"));

  // A name no tool has changes nothing and reads as neither checked nor enabled.
  sizes.SetChecked("FontSize13", true);
  sizes.SetEnabled("FontSize13", true);
  EXPECT_FALSE(sizes.Checked("FontSize13"));
  EXPECT_FALSE(sizes.Enabled("FontSize13"));
  EXPECT_EQ(sizes.Tools().size(), 3u);
}

TEST(MenuModelTest, AChoiceLeadsToItsToolOrToNothing) {
  MenuBar bar;
  bar.GetBand("PopAlign").AddTool(1, "AlignLeft", "AutoCADの左側");
  bar.GetBand("PopAlign").AddTool(2, "AlignRight", "AutoCADの右側");

  // The position is zero-based: 1 is the second tool, AlignRight, while position 2 in a two-tool
  // band and a band never made both give null.
  const Tool* chosen = bar.ChosenTool({"PopAlign", 1});
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->name, "AlignRight");
  EXPECT_EQ(bar.ChosenTool({"PopAlign", 2}), nullptr);
  EXPECT_EQ(bar.ChosenTool({"PopToolBox", 0}), nullptr);
}

}  // namespace
}  // namespace tolvane
