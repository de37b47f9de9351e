// Popup menus in the simulated host: the test picks what a user could pick, nothing else.
#include <gtest/gtest.h>

#include "sim/sim_ui.h"

namespace tolvane::sim {
namespace {

// PopTray holds four tools: tool 2 is disabled and tool 3 opens PopToolBox. PopToolBox's single
// unnamed tool opens PopAlign, so PopAlign is two sub-menus below the tray. PopMain is a separate
// menu.
MenuBar TrayBar() {
  MenuBar bar;
  Band& tray = bar.GetBand("PopTray");
  tray.AddTool(1, "ShowToolBox", "ツールボックス表示");
  tray.AddTool(2, "Batch", "連続処理").enabled = false;
  tray.AddTool(3, "ToolBox", "ツールボックス設定").subBand = "PopToolBox";
  tray.AddTool(4, "Quit", "Tolvane終了");
  bar.GetBand("PopToolBox").AddTool(5, "", "整列位置").subBand = "PopAlign";
  bar.GetBand("PopAlign").AddTool(6, "AlignLeft", "AutoCADの左側");
  bar.GetBand("PopAlign").AddTool(7, "AlignRight", "AutoCADの右側");
  bar.GetBand("PopMain").AddTool(101, "Cancel", "キャンセル");
  return bar;
}

// Each PopUpMenu call uses the next scripted step. A choice comes back as its band and the tool's
// 0-based position, so "Quit", the fourth tool, gives 3. Every popup is recorded in PoppedBands,
// dismissed ones too.
TEST(SimUiMenu, ScriptedChoicesAreTakenInTurnAndEveryPopupIsKept) {
  MenuBar bar = TrayBar();
  SimUi ui;
  ui.ScriptMenuChoice("PopTray", "Quit");
  ui.ScriptMenuDismissal();
  ui.ScriptMenuChoiceAt("PopAlign", 1);

  EXPECT_EQ(ui.PopUpMenu(bar, "PopTray"), (MenuChoice{"PopTray", 3}));
  EXPECT_EQ(ui.PopUpMenu(bar, "PopTray"), std::nullopt);
  EXPECT_EQ(ui.PopUpMenu(bar, "PopTray"), (MenuChoice{"PopAlign", 1})) << "two sub-menus deep";
  EXPECT_EQ(ui.PopUpMenu(bar, "PopMain"), std::nullopt) << "nothing scripted is a dismissal";
  EXPECT_EQ(ui.PoppedBands(),
            (std::vector<std::string>{"PopTray", "PopTray", "PopTray", "PopMain"}));
}

// Each unreachable choice is consumed and ends in a dismissal, so the next case starts with an
// empty script.
TEST(SimUiMenu, AToolTheUserCouldNotPickDismissesTheMenu) {
  MenuBar bar = TrayBar();
  SimUi ui;
  const std::pair<const char*, const char*> unreachable[] = {
      {"PopTray", "Batch"},       // disabled
      {"PopTray", "ToolBox"},     // opens a sub-menu
      {"PopMain", "Cancel"},      // on another menu
      {"PopTray", "NoSuchTool"},  // not there at all
  };
  for (const auto& [band, tool] : unreachable) {
    ui.ScriptMenuChoice(band, tool);
    EXPECT_EQ(ui.PopUpMenu(bar, "PopTray"), std::nullopt) << band << " " << tool;
  }
  ui.ScriptMenuChoiceAt("PopTray", 4);
  // PopTray's positions run from 0 to 3, so 4 names no tool.
  EXPECT_EQ(ui.PopUpMenu(bar, "PopTray"), std::nullopt) << "an index past the last tool";
}

}  // namespace
}  // namespace tolvane::sim
