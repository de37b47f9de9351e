// A band of the menu model as a real popup menu: what it shows, and the tool the user picks.
#include <gtest/gtest.h>

#include <atomic>
#include <initializer_list>
#include <thread>

#include "win32/win_popup_menu.h"
#include "win32/win_ui.h"

namespace tolvane {
namespace {

struct Item {
  std::wstring caption;
  UINT type = 0;
  UINT state = 0;
  UINT id = 0;
  HMENU subMenu = nullptr;
};

Item ItemAt(HMENU menu, int position) {
  wchar_t caption[128] = {};
  MENUITEMINFOW info = {};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
  info.dwTypeData = caption;
  info.cch = 128;
  EXPECT_TRUE(GetMenuItemInfoW(menu, position, TRUE, &info)) << "item " << position;
  return {caption, info.fType, info.fState, info.wID, info.hSubMenu};
}

// The tray menu in small: a check mark, a grayed tool, a separator, sub-menus two deep, and a
// sub-band that would open inside itself.
MenuBar TrayBar() {
  MenuBar bar;
  Band& tray = bar.GetBand("PopTray");
  tray.AddTool(1, "SurgeKey", "サージキー編集").separatorAbove = true;
  tray.AddTool(2, "ShowToolBox", "ツールボックス表示").checked = true;
  tray.AddTool(3, "Batch", "連続処理").enabled = false;
  Tool& toolBox = tray.AddTool(4, "ToolBox", "ツールボックス設定");
  toolBox.subBand = "PopToolBox";
  toolBox.separatorAbove = true;
  Band& toolBoxBand = bar.GetBand("PopToolBox");
  toolBoxBand.AddTool(5, "DetectCommandOption", "コマンドオプション監視有効");
  toolBoxBand.AddTool(6, "", "整列位置").subBand = "PopAlign";
  toolBoxBand.AddTool(7, "", "ツールボックス設定").subBand = "PopToolBox";
  Band& align = bar.GetBand("PopAlign");
  align.AddTool(8, "AlignLeft", "AutoCADの左側");
  align.AddTool(9, "AlignRight", "AutoCADの右側").checked = true;
  return bar;
}

TEST(WinPopupMenu, ShowsEveryToolAsTheModelHasIt) {
  MenuBar bar = TrayBar();
  WinPopupMenu menu(bar, "PopTray");
  HMENU top = menu.Handle();

  // No line above the first tool: it would only be a stray line at the top.
  ASSERT_EQ(GetMenuItemCount(top), 5);
  Item surgeKey = ItemAt(top, 0);
  EXPECT_EQ(surgeKey.caption, L"サージキー編集");
  EXPECT_EQ(menu.ChoiceOf(surgeKey.id), (MenuChoice{"PopTray", 0}));
  Item showToolBox = ItemAt(top, 1);
  EXPECT_TRUE(showToolBox.state & MFS_CHECKED);
  EXPECT_FALSE(showToolBox.state & MFS_GRAYED);
  EXPECT_TRUE(ItemAt(top, 2).state & MFS_GRAYED);
  EXPECT_FALSE(ItemAt(top, 2).state & MFS_CHECKED);
  EXPECT_TRUE(ItemAt(top, 3).type & MFT_SEPARATOR);

  Item toolBox = ItemAt(top, 4);
  EXPECT_EQ(toolBox.caption, L"ツールボックス設定");
  ASSERT_NE(toolBox.subMenu, nullptr);
  ASSERT_EQ(GetMenuItemCount(toolBox.subMenu), 3);
  EXPECT_EQ(menu.ChoiceOf(ItemAt(toolBox.subMenu, 0).id), (MenuChoice{"PopToolBox", 0}));
  Item selfOpening = ItemAt(toolBox.subMenu, 2);
  EXPECT_EQ(selfOpening.subMenu, nullptr);
  EXPECT_TRUE(selfOpening.state & MFS_GRAYED);
  EXPECT_FALSE(menu.ChoiceOf(selfOpening.id));

  HMENU alignMenu = ItemAt(toolBox.subMenu, 1).subMenu;
  ASSERT_NE(alignMenu, nullptr);
  Item right = ItemAt(alignMenu, 1);
  EXPECT_EQ(right.caption, L"AutoCADの右側");
  EXPECT_TRUE(right.state & MFS_CHECKED);
  EXPECT_EQ(menu.ChoiceOf(right.id), (MenuChoice{"PopAlign", 1}));
}

// Keys typed into the menu the calling thread tracks, from another thread once the menu is open.
// When the keys leave the menu open, it is closed by force, so no run can hang.
class MenuKeys {
 public:
  explicit MenuKeys(std::initializer_list<UINT> keys)
      : driver_([this, list = std::vector<UINT>(keys)] { Drive(list); }) {}
  ~MenuKeys() { Finish(); }
  bool Forced() {
    Finish();
    return forced_;
  }

 private:
  void Finish() {
    if (driver_.joinable()) driver_.join();
  }

  static HWND WaitForMenu(bool open) {
    for (int tries = 0; tries < 300; ++tries) {
      HWND menu = FindWindowW(L"#32768", nullptr);
      if ((menu != nullptr) == open) return menu;
      Sleep(10);
    }
    return FindWindowW(L"#32768", nullptr);
  }

  void Drive(const std::vector<UINT>& keys) {
    HWND menu = WaitForMenu(true);
    if (!menu) return;
    for (UINT key : keys) PostMessageW(menu, WM_KEYDOWN, key, 0);
    while (HWND open = WaitForMenu(false)) {
      forced_ = true;
      PostMessageW(open, WM_KEYDOWN, VK_ESCAPE, 0);
    }
  }

  std::atomic<bool> forced_ = false;
  std::thread driver_;
};

class WinUiMenu : public ::testing::Test {
 protected:
  WinUiMenu()
      : owner_(CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr)) {
    ui_.SetMenuOwner(owner_);
  }
  ~WinUiMenu() override { DestroyWindow(owner_); }

  HWND owner_;
  WinUi ui_;
};

TEST_F(WinUiMenu, TheToolChosenInASubMenuIsReported) {
  MenuBar bar = TrayBar();
  // The last tray tool, into its sub-menu, the second tool there, into that one, its first tool.
  MenuKeys keys{VK_END, VK_RIGHT, VK_DOWN, VK_RIGHT, VK_RETURN};

  std::optional<MenuChoice> choice = ui_.PopUpMenu(bar, "PopTray");

  EXPECT_FALSE(keys.Forced()) << "the keys did not close the menu";
  EXPECT_EQ(choice, (MenuChoice{"PopAlign", 0}));
}

TEST_F(WinUiMenu, ADismissedMenuChoosesNothing) {
  MenuBar bar = TrayBar();
  MenuKeys keys{VK_DOWN, VK_ESCAPE};

  EXPECT_EQ(ui_.PopUpMenu(bar, "PopTray"), std::nullopt);
  EXPECT_FALSE(keys.Forced());
}

TEST_F(WinUiMenu, AnEmptyOrMissingBandIsNotShown) {
  MenuBar bar;
  bar.GetBand("PopMain");
  EXPECT_EQ(ui_.PopUpMenu(bar, "PopMain"), std::nullopt);
  EXPECT_EQ(ui_.PopUpMenu(bar, "NoSuchBand"), std::nullopt);
}

}  // namespace
}  // namespace tolvane
