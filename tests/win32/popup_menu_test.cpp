// A band of the menu model as a real popup menu: what it shows, and the tool the user picks.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <initializer_list>
#include <thread>
#include <vector>

#include "tests/win32/foreign_window.h"
#include "tests/win32/message_pump.h"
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

// Acts on the menu the calling thread tracks, from another thread once the menu is open. When the
// act leaves the menu open, it is closed by force, so no run can hang.
class MenuDriver {
 public:
  explicit MenuDriver(std::function<void(HWND menu)> act)
      : driver_([this, act = std::move(act)] { Drive(act); }) {}
  ~MenuDriver() { Finish(); }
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

  void Drive(const std::function<void(HWND)>& act) {
    HWND menu = WaitForMenu(true);
    if (!menu) return;
    act(menu);
    while (HWND open = WaitForMenu(false)) {
      forced_ = true;
      PostMessageW(open, WM_KEYDOWN, VK_ESCAPE, 0);
    }
  }

  std::atomic<bool> forced_ = false;
  std::thread driver_;
};

std::function<void(HWND)> TypeKeys(std::initializer_list<UINT> keys) {
  return [list = std::vector<UINT>(keys)](HWND menu) {
    for (UINT key : list) PostMessageW(menu, WM_KEYDOWN, key, 0);
  };
}

// A left click at a point of the screen, through the system's input as the user's mouse makes it.
void ClickAt(POINT point) {
  INPUT inputs[3] = {};
  for (INPUT& input : inputs) input.type = INPUT_MOUSE;
  inputs[0].mi.dx = MulDiv(point.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  inputs[0].mi.dy = MulDiv(point.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(3, inputs, sizeof(INPUT));
}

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
  MenuDriver keys(TypeKeys({VK_END, VK_RIGHT, VK_DOWN, VK_RIGHT, VK_RETURN}));

  std::optional<MenuChoice> choice = ui_.PopUpMenu(bar, "PopTray");

  EXPECT_FALSE(keys.Forced()) << "the keys did not close the menu";
  EXPECT_EQ(choice, (MenuChoice{"PopAlign", 0}));
}

TEST_F(WinUiMenu, ADismissedMenuChoosesNothing) {
  MenuBar bar = TrayBar();
  MenuDriver keys(TypeKeys({VK_DOWN, VK_ESCAPE}));

  EXPECT_EQ(ui_.PopUpMenu(bar, "PopTray"), std::nullopt);
  EXPECT_FALSE(keys.Forced());
}

// The menu opens from a hook message while another program (the CAD) is in front: a click beside
// the menu, on that program's window, closes it without a choice.
TEST_F(WinUiMenu, AClickOutsideClosesTheMenuOpenedWhileAnotherProgramIsInFront) {
  test::ForeignWindowInFront cad;
  ASSERT_TRUE(test::PumpUntil([&] { return GetForegroundWindow() == cad.Handle(); }, 5000));
  RECT cadBounds = {};
  GetWindowRect(cad.Handle(), &cadBounds);
  // The menu opens down and right of the cursor; the click lands up and left of it, on the CAD.
  SetCursorPos((cadBounds.left + cadBounds.right) / 2, (cadBounds.top + cadBounds.bottom) / 2);
  POINT outside = {cadBounds.left + 20, cadBounds.top + 40};
  bool clickedOutside = false;
  MenuDriver click([&](HWND menu) {
    RECT menuBounds = {};
    GetWindowRect(menu, &menuBounds);
    clickedOutside = !PtInRect(&menuBounds, outside);
    ClickAt(outside);
  });

  EXPECT_EQ(ui_.PopUpMenu(TrayBar(), "PopTray"), std::nullopt);
  EXPECT_FALSE(click.Forced()) << "the click outside left the menu open";
  EXPECT_TRUE(clickedOutside);
}

TEST_F(WinUiMenu, AnEmptyOrMissingBandIsNotShown) {
  MenuBar bar;
  bar.GetBand("PopMain");
  EXPECT_EQ(ui_.PopUpMenu(bar, "PopMain"), std::nullopt);
  EXPECT_EQ(ui_.PopUpMenu(bar, "NoSuchBand"), std::nullopt);
}

}  // namespace
}  // namespace tolvane
