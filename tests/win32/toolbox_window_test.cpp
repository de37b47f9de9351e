// The toolbox window bound to its core: docked beside a CAD window on either side, closed with
// the program; the screen menu's page, scrolling and file drops; the prompt's options in the
// layer palette's place; the layer edit dialog's controls; the tray menu's check marks.
#include <gtest/gtest.h>

#include "win32/windows_api.h"

#include <shlobj.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <regex>
#include <set>

#include "core/app.h"
#include "core/tool_click.h"
#include "core/tray_menu.h"
#include "input/hook_dispatch.h"
#include "tests/win32/fake_component.h"
#include "tests/win32/file_drop.h"
#include "tests/win32/message_box_watch.h"
#include "tests/win32/message_pump.h"
#include "tests/win32/screenshot.h"
#include "tests/win32/temp_folder.h"
#include "tests/win32/toolbox_beside_cad.h"
#include "tests/win32/when_shown.h"
#include "toolbox/grid_file.h"
#include "toolbox/layer_palette.h"
#include "toolbox/screen_menu.h"
#include "win32/dispatch.h"
#include "win32/layer_edit_window.h"
#include "win32/layer_select_window.h"
#include "win32/toolbox_window.h"
#include "win32/ui_font.h"
#include "win32/wide_text.h"
#include "win32/win_host.h"
#include "win32/win_popup_menu.h"
#include "win32/win_remote_body.h"
#include "win32/win_subsystem_windows.h"
#include "win32/win_ui.h"
#include "win32/window_dpi.h"

namespace tolvane {
namespace {

// Outer rectangle of a window in screen coordinates; if the call fails the rectangle stays all
// zeros, so a dead handle reads as an empty box.
RECT WindowRect(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  return rect;
}

// Work area of the primary screen, which is the screen less the task bar. Every docking check
// measures both windows against this rectangle, not the full screen.
RECT WorkArea() {
  RECT work = {};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

// The CAD's prompt line as the test sets it, read without a call to the component; every other
// call goes to the component.
class PromptedRemoteBody : public WinRemoteBody {
 public:
  using WinRemoteBody::WinRemoteBody;
  // Whatever this holds is what the toolbox's prompt polling reads. Tests switch it between a
  // plain command line and one with options to make the options grid appear or go away.
  std::string line = "コマンド: ";
  // Incremented on each read. Tests use it to wait until polling has started, and to tell whether
  // a read happened while a dialog was open.
  int readings = 0;

  // Always succeeds and ignores its second argument, so the toolbox sees `line` exactly as set,
  // with no call recorded by the fake component.
  bool acGetPrompt(std::string& read, std::optional<bool>) override {
    ++readings;
    read = line;
    return true;
  }
};

class ToolBoxWindowTest : public ::testing::Test {
 protected:
  ToolBoxWindowTest() : app_(windows_.host, subsystemWindows_), cad_(test::CreateCadStandIn()) {
    auto body = std::make_unique<PromptedRemoteBody>(DispatchObject(&component_));
    prompt_ = body.get();
    test::LinkBesideCad(app_, windows_, cad_, component_, std::move(body), folder_.Path());
  }

  ~ToolBoxWindowTest() override {
    subsystemWindows_.UnloadToolBox(app_);
    DestroyWindow(cad_);
  }

  // Null while no toolbox is loaded, so `Child` and the tab lookups are only meaningful after
  // `ShowToolBox`.
  HWND ToolBoxHandle() {
    return subsystemWindows_.ToolBox() ? subsystemWindows_.ToolBox()->Handle() : nullptr;
  }
  // First child of the toolbox with that class, in z-order. Grids and strips are located this way
  // by class name.
  HWND Child(const wchar_t* className) {
    return FindWindowExW(ToolBoxHandle(), nullptr, className, nullptr);
  }
  // The grids share one row height; the layer grid shows its sixteen rows whole.
  int RowHeight() {
    // The layer grid's client height is split into sixteen equal rows with integer division. For
    // example, a 407-pixel client gives rows of 25 pixels, and the remaining 7 pixels are dropped.
    RECT client = {};
    GetClientRect(Child(L"Tolvane.flxLayer"), &client);
    return client.bottom / 16;
  }
  // The tab strips of the layer palette and of the screen menu, in that order.
  HWND LayerTabs() { return Child(L"Tolvane.bndTab"); }
  // The search starts after the layer palette's strip, so it finds the second strip with that
  // class, which is the screen menu's.
  HWND MenuTabs() {
    return FindWindowExW(ToolBoxHandle(), LayerTabs(), L"Tolvane.bndTab", nullptr);
  }

  // A user's clicks down a tab strip as it shows, top to bottom a third of a tab apart: where each
  // click that a tab took lay, and the group it made current. A tab hands the focus back to the
  // CAD; an arrow or the space below the tabs does nothing.
  std::vector<std::pair<int, std::string>> ClickDownTheTabs(
      HWND strip, const std::function<std::string()>& current) {
    // With a row height of 24 the step is 8, so clicks land at y = 1, 9, 17, 25 and so on. Each
    // tab is hit about three times, which means one group can appear in the result more than once.
    // The step is at least 1, so a zero row height cannot stall the loop.
    RECT client = {};
    GetClientRect(strip, &client);
    int step = std::max(1, RowHeight() / 3);
    std::vector<std::pair<int, std::string>> clicked;
    for (int y = 1; y < client.bottom; y += step) {
      // Cleared before each click, so any recorded call can only come from this click handing the
      // focus back to the CAD. That is how a click on a tab is told apart from a click on an arrow
      // or on empty space.
      component_.calls.clear();
      // Only a button-up is sent, at x = 4 near the strip's left edge. The strip acts on the
      // release alone.
      SendMessageW(strip, WM_LBUTTONUP, 0, MAKELPARAM(4, y));
      if (!component_.calls.empty()) clicked.emplace_back(y, current());
    }
    return clicked;
  }

  // The order of these members is the order of construction described at the constructor; `app_`
  // must come after the host and the subsystem it is given.
  testing::TempFolder folder_;
  WinHost windows_;
  testing::FakeComponent component_;
  WinSubsystemWindows subsystemWindows_;
  App app_;
  // Owned by the app's link once the constructor has run; the fixture keeps only this pointer to
  // change `line` and read `readings`.
  PromptedRemoteBody* prompt_ = nullptr;
  HWND cad_ = nullptr;
};

// A palette's grid of one group with empty groups added after it until it has `groups`, named
// `prefix` and their number from 2 on.
GridModel WithGroups(GridModel grid, int groups, const std::string& prefix,
                     const std::string& blankData) {
  // Numbering starts at 2 because the grid already holds group 1. Each new group takes the next
  // column: its header text and column key in row 0 are the name, and every row below gets
  // `blankData`. For example, a grid with 4 columns and `groups` = 3 gains column 4, named prefix
  // + "2", and column 5, named prefix + "3". With `groups` of 1 or less nothing is added.
  for (int number = 2; number <= groups; ++number) {
    int column = grid.Columns();
    std::string name = prefix + std::to_string(number);
    grid.SetColumns(column + 1);
    grid.SetText(0, column, name);
    grid.SetColumnKey(column, name);
    for (int row = 1; row < grid.Rows(); ++row) grid.SetData(row, column, blankData);
  }
  return grid;
}

// A screen menu whose first page holds `lines` from line 1 on, and `pages` - 1 empty pages after.
GridModel ScreenMenuOf(std::initializer_list<GridCell> lines, int pages = 2) {
  // Lines fill rows 1, 2, … of the first menu column, and row 0 stays the header. By default a
  // second, empty page named "メニュー2" is added, so tests can switch pages.
  GridModel grid = ScreenMenu::InitialGrid();
  int row = 1;
  for (const GridCell& line : lines) grid.Cell(row++, kFirstMenuColumn) = line;
  return WithGroups(grid, pages, "メニュー", kBlankScreenMenuCell);
}

// How much ink each of the first `rows` rows of a grid view holds (its darkness summed over its
// pixels, the background's subtracted), the view asked to paint itself into a picture.
std::vector<int> InkPerRow(HWND view, int rowHeight, int rows) {
  RECT client = {};
  GetClientRect(view, &client);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  // A 32-bit bitmap as wide and high as the view's client area. At 32 bits per pixel the rows need
  // no padding, so pixel (x, y) is at index y × width + x.
  info.bmiHeader.biWidth = client.right;
  // A negative height makes the bitmap top-down, so y = 0 is the view's top line, as in the
  // indexing below.
  info.bmiHeader.biHeight = -client.bottom;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP picture = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC context = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(context, picture);
  // The view is asked to paint its client area into the memory context, so the picture shows the
  // model's state as it is now, even if nothing has been invalidated.
  SendMessageW(view, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(context), PRF_CLIENT);
  // Drawing is flushed before the bits are read, so the pixels read are the finished picture.
  GdiFlush();
  std::vector<int> ink(rows, 0);
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  auto brightness = [&](int x, int y) {
    std::uint32_t pixel = pixels[y * client.right + x];
    // The average of the red, green and blue channels, from 0 (black) to 255 (white).
    return static_cast<int>((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) / 3;
  };
  // Only the first `rows` rows are measured, and only within the client area. A row that falls
  // below the view keeps an ink of 0.
  for (int y = 0; y < rows * rowHeight && y < client.bottom; ++y) {
    // The row's own colour is at its left edge, before the text; its last line separates it.
    if (y % rowHeight == rowHeight - 1) continue;
    // The background is sampled at x = 0 on the row's first line. For y = 45 with a row height of
    // 20, that is row 2, sampled at (0, 40).
    int background = brightness(0, y - y % rowHeight);
    for (int x = 0; x < client.right; ++x) {
      // Only pixels darker than the background add to the total; lighter ones, such as a
      // highlight, add nothing. An empty row therefore comes to exactly 0.
      ink[y / rowHeight] += std::max(0, background - brightness(x, y));
    }
  }
  // The old object is put back before the context is deleted, and the bitmap is deleted only once
  // it is no longer selected.
  SelectObject(context, old);
  DeleteDC(context);
  DeleteObject(picture);
  return ink;
}

// How wide a text is in the toolbox's font of that size.
int TextWidth(const std::string& text, double points) {
  // Measured at the system DPI with the same font call the toolbox uses, so the width can be
  // compared with the toolbox's own pixel sizes.
  HFONT font = CreateUiFont(points, SystemDpi());
  HDC context = GetDC(nullptr);
  HGDIOBJ oldFont = SelectObject(context, font);
  std::wstring wide = Utf8ToWide(text);
  SIZE size = {};
  GetTextExtentPoint32W(context, wide.c_str(), static_cast<int>(wide.size()), &size);
  SelectObject(context, oldFont);
  ReleaseDC(nullptr, context);
  DeleteObject(font);
  // Width of the text in pixels; it stays 0 if measuring fails.
  return size.cx;
}

// The lowest of the buttons showing `text`: the layer tools' drop-down arrows show "▼" too.
HWND LowestButton(HWND parent, const wchar_t* text) {
  // Each button with this caption is compared by the bottom of its screen rectangle. The result is
  // null when there is none.
  HWND lowest = nullptr;
  for (HWND button = FindWindowExW(parent, nullptr, L"BUTTON", text); button;
       button = FindWindowExW(parent, button, L"BUTTON", text)) {
    if (!lowest || WindowRect(button).bottom > WindowRect(lowest).bottom) lowest = button;
  }
  return lowest;
}

std::vector<CadLayerRecord> Listing(std::initializer_list<const char*> names) {
  std::vector<CadLayerRecord> records;
  // Every record gets the same colour, linetype, lineweight and plot values; only the names
  // differ.
  for (const char* name : names) records.push_back({name, "7", "Continuous", "Default", "P"});
  return records;
}

TEST_F(ToolBoxWindowTest, DocksBesideTheCadOnEitherSideWithTheTabsFacingIt) {
  RECT work = WorkArea();
  // Each pass shows the toolbox and unloads it again, so the right-hand pass starts from a closed
  // toolbox, just like the left-hand one.
  for (int alignRight : {0, 1}) {
    SCOPED_TRACE(alignRight ? "right" : "left");
    app_.settings.TvToolBoxAlign = alignRight;
    subsystemWindows_.ShowToolBox(app_);
    ASSERT_TRUE(subsystemWindows_.ToolBoxOpen(app_));
    HWND toolBox = ToolBoxHandle();
    // Lets the posted messages that place both windows be handled before any rectangle is read.
    test::PumpFor(50);

    RECT box = WindowRect(toolBox);
    RECT cad = WindowRect(cad_);
    EXPECT_EQ(box.top, work.top);
    EXPECT_EQ(box.bottom, work.bottom);
    EXPECT_EQ(cad.top, work.top);
    EXPECT_EQ(cad.bottom, work.bottom);
    // Docked on the right, the toolbox takes the right edge and the CAD fills the rest up to the
    // toolbox's left edge. On the left, this is mirrored.
    if (alignRight) {
      EXPECT_EQ(box.right, work.right);
      EXPECT_EQ(cad.left, work.left);
      EXPECT_EQ(cad.right, box.left);
    } else {
      EXPECT_EQ(box.left, work.left);
      EXPECT_EQ(cad.left, box.right);
      EXPECT_EQ(cad.right, work.right);
    }
    // The toolbox is owned by the CAD window, which also keeps it above that window.
    EXPECT_EQ(GetWindow(toolBox, GW_OWNER), cad_);
    // The tray's toolbox item stays enabled while the toolbox is open, and is checked to be
    // disabled again after the unload below.
    EXPECT_TRUE(app_.actMain.GetBand("PopTray").Enabled("ToolBox"));

    RECT tabs = WindowRect(FindWindowExW(toolBox, nullptr, L"Tolvane.bndTab", nullptr));
    RECT grid = WindowRect(FindWindowExW(toolBox, nullptr, L"Tolvane.flxLayer", nullptr));
    // The tab strip lies on the side facing the CAD: left of the grid when docked right, right of
    // it when docked left.
    if (alignRight) {
      EXPECT_LE(tabs.right, grid.left);
    } else {
      EXPECT_GE(tabs.left, grid.right);
    }

    // Closing with the program asks nothing and gives the CAD its whole screen back.
    component_.calls.clear();
    subsystemWindows_.UnloadToolBox(app_);
    EXPECT_FALSE(subsystemWindows_.ToolBoxOpen(app_));
    EXPECT_FALSE(IsWindow(toolBox));
    EXPECT_FALSE(app_.actMain.GetBand("PopTray").Enabled("ToolBox"));
    // The last call the component records is `acSetWindowState` with the argument shown; it is
    // this call that restores the CAD's size.
    EXPECT_EQ(component_.calls.back(), (testing::RecordedCall{"acSetWindowState", {"I2 2"}}));
  }
}

TEST_F(ToolBoxWindowTest, LayerGroupsChangeFromTheProgramAndTheFontWidensTheWindow) {
  subsystemWindows_.ShowToolBox(app_);
  LayerPalette& palette = subsystemWindows_.ToolBox()->Palette();
  // With a group inserted, the palette holds "グループ1" and "新規1", and the program can make either
  // one current by its name.
  palette.InsertGroup(true);
  subsystemWindows_.ChangeLayerGroup(app_, "グループ1");
  EXPECT_EQ(palette.CurrentGroup(), "グループ1");
  subsystemWindows_.ChangeLayerGroup(app_, "新規1");
  EXPECT_EQ(palette.CurrentGroup(), "新規1");

  RECT before = WindowRect(ToolBoxHandle());
  // After the font size is set to 12 and the font is applied, the window must be wider than
  // before, with the CAD moved along to stay beside it.
  app_.settings.TvToolBoxFontSize = 12;
  subsystemWindows_.ApplyToolBoxFont(app_);
  RECT after = WindowRect(ToolBoxHandle());
  EXPECT_GT(after.right - after.left, before.right - before.left);
  // Still docked: the CAD window moved to make room.
  EXPECT_EQ(WindowRect(cad_).left, after.right);
}

TEST_F(ToolBoxWindowTest, TheGridAndTheTabsAnswerTheMouse) {
  subsystemWindows_.ShowToolBox(app_);
  LayerPalette& palette = subsystemWindows_.ToolBox()->Palette();
  // Row 3 of column 3 gets a name, so the third visible line holds an entry that can be clicked.
  palette.Grid().SetText(3, 3, "壁");
  palette.InsertGroup(true);
  palette.LayerChangeGroup("グループ1");
  HWND toolBox = ToolBoxHandle();
  HWND grid = FindWindowExW(toolBox, nullptr, L"Tolvane.flxLayer", nullptr);
  HWND tabs = FindWindowExW(toolBox, nullptr, L"Tolvane.bndTab", nullptr);
  RECT client = {};
  GetClientRect(grid, &client);
  int rowHeight = client.bottom / 16;
  // At x just inside the right edge and halfway down the third visible line. Grid row 0 is not one
  // of the sixteen shown, so this point falls on grid row 3.
  LPARAM thirdEntry = MAKELPARAM(client.right - 4, 2 * rowHeight + rowHeight / 2);

  // Moving the mouse alone makes the hovered line the current row; the button release then selects
  // it in the CAD.
  SendMessageW(grid, WM_MOUSEMOVE, 0, thirdEntry);
  EXPECT_EQ(palette.Grid().Row(), 3);
  component_.calls.clear();
  SendMessageW(grid, WM_LBUTTONUP, 0, thirdEntry);
  ASSERT_FALSE(component_.calls.empty());
  EXPECT_EQ(component_.calls.front().member, "acSelect");

  // The tabs are as high as the grid's rows: the second one.
  SendMessageW(tabs, WM_LBUTTONUP, 0, MAKELPARAM(4, rowHeight + rowHeight / 2));
  EXPECT_EQ(palette.CurrentGroup(), "新規1");
}

// The command box is a combo box, and its edit control is the child that receives the keys.
TEST_F(ToolBoxWindowTest, TheCommandBoxPostsOnEnterAndEscCancelsInTheCad) {
  subsystemWindows_.ShowToolBox(app_);
  HWND toolBox = ToolBoxHandle();
  HWND combo = FindWindowExW(toolBox, nullptr, L"COMBOBOX", nullptr);
  HWND edit = FindWindowExW(combo, nullptr, L"EDIT", nullptr);
  ASSERT_NE(edit, nullptr);

  // The same command is entered twice. Each time, Enter posts it quoted, and the combo box's list
  // still holds only one copy.
  for (int time = 0; time < 2; ++time) {
    SetWindowTextW(edit, L"LINE");
    component_.calls.clear();
    SendMessageW(edit, WM_KEYDOWN, VK_RETURN, 0);
    ASSERT_FALSE(component_.calls.empty());
    EXPECT_EQ(component_.calls.front(), (testing::RecordedCall{"acPostCommand", {"\"LINE\""}}));
  }
  // Entered twice, listed once.
  EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 1);

  // Esc posts a cancel to the CAD, and that one call is all that is recorded, whether the key
  // reaches the toolbox window itself or the command box's edit control.
  for (HWND target : {toolBox, edit}) {
    component_.calls.clear();
    SendMessageW(target, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(component_.calls, (std::vector<testing::RecordedCall>{
                                    {"acPostCommand", {"\"^C\""}}}));
  }
}

// The file is saved before the toolbox is shown, so the toolbox starts with this menu; the first
// line is a bold heading and the second an entry.
TEST_F(ToolBoxWindowTest, TheScreenMenuDrawsTheCurrentPageWithHeadingsInBold) {
  ASSERT_EQ(SaveGridFile(windows_.files, app_.SmenuFilePath,
                         ScreenMenuOf({{"作図", "|0|||0|1", true},
                                       {" 線分", "LINE|0|||0|0", false}})),
            FileError::None);
  subsystemWindows_.ShowToolBox(app_);
  HWND grid = Child(L"Tolvane.flxSmenu");
  int rowHeight = RowHeight();
  GridModel& menu = subsystemWindows_.ToolBox()->Menu().Grid();
  // With no current row there is no highlight, which would otherwise change a row's background and
  // its ink.
  menu.SetRow(0);  // no line highlighted

  std::vector<int> ink = InkPerRow(grid, rowHeight, 3);
  // `ink[0]` is the heading and `ink[1]` the entry; row 3 is empty and must show no ink at all.
  EXPECT_GT(ink[1], 0);
  EXPECT_EQ(ink[2], 0);
  // The heading drawn again as an entry: lighter, nothing else changed.
  menu.Cell(1, kFirstMenuColumn).bold = false;
  // Only the bold flag changed, so the lower ink can come from the font weight alone; `InkPerRow`
  // repaints, so no invalidation is needed.
  EXPECT_LT(InkPerRow(grid, rowHeight, 1)[0], ink[0]);

  subsystemWindows_.ChangeScreenMenuPage(app_, "メニュー2");
  EXPECT_EQ(subsystemWindows_.ToolBox()->Menu().CurrentGroup(), "メニュー2");
  // The second page is empty, so both lines measured there show no ink.
  EXPECT_EQ(InkPerRow(grid, rowHeight, 2), (std::vector<int>{0, 0}));
  // Back by the first tab of the menu's own strip (the layer palette's comes first).
  HWND menuTabs = FindWindowExW(ToolBoxHandle(), Child(L"Tolvane.bndTab"), L"Tolvane.bndTab",
                                nullptr);
  // The first tab sits in the strip's first row-high slot, so a click at half a row's height lands
  // on it.
  SendMessageW(menuTabs, WM_LBUTTONUP, 0, MAKELPARAM(4, rowHeight / 2));
  EXPECT_EQ(subsystemWindows_.ToolBox()->Menu().CurrentGroup(), "メニュー1");
  EXPECT_GT(InkPerRow(grid, rowHeight, 2)[1], 0);
}

TEST_F(ToolBoxWindowTest, TheWidestMenuLineOfAnyPageWidensTheWindowUpToHalfTheWorkArea) {
  ASSERT_EQ(SaveGridFile(windows_.files, app_.SmenuFilePath, ScreenMenuOf({})),
            FileError::None);
  subsystemWindows_.ShowToolBox(app_);
  ToolBoxWindow& window = *subsystemWindows_.ToolBox();
  GridModel& menu = window.Menu().Grid();
  auto width = [&] {
    RECT box = WindowRect(ToolBoxHandle());
    EXPECT_EQ(WindowRect(cad_).left, box.right);  // still docked beside the CAD
    return box.right - box.left;
  };
  int narrow = width();

  // One space and 4 × 6 characters, 25 characters in all, written into the second page's column at
  // row 7. That page is not shown, yet `ResizeForm` still widens the window for it.
  std::string line = " ";
  for (int word = 0; word < 4; ++word) line += "寸法線の作成";
  menu.SetText(7, kFirstMenuColumn + 1, line);  // a page not shown
  window.ResizeForm();
  int wide = width();
  EXPECT_GT(wide, narrow);

  // Now 1 + 44 × 6 = 265 characters. The window grows wider again but stays within half the work
  // area, with 20 pixels allowed for the frame.
  for (int word = 0; word < 40; ++word) line += "寸法線の作成";
  menu.SetText(7, kFirstMenuColumn + 1, line);
  window.ResizeForm();
  RECT work = WorkArea();
  EXPECT_GT(width(), wide);
  EXPECT_LT(width(), (work.right - work.left) / 2 + 20);
}

TEST_F(ToolBoxWindowTest, ALongLayerNameWidensTheWindowUpToHalfTheWorkAreaBesideTheCad) {
  subsystemWindows_.ShowToolBox(app_);
  ToolBoxWindow& window = *subsystemWindows_.ToolBox();
  LayerPalette& palette = window.Palette();
  // Once a group has been inserted, the grid's current group is the new one, so the names are
  // written into the group that is not shown. The width must still follow them.
  palette.InsertGroup(true);  // the names go into the group not shown
  HWND grid = Child(L"Tolvane.flxLayer");
  RECT work = WorkArea();
  // Half the work area's width, rounded down, is the widest the toolbox may get; the second half
  // of the test expects exactly this width.
  int half = (work.right - work.left) / 2;
  auto width = [&] {
    RECT box = WindowRect(ToolBoxHandle());
    RECT cad = WindowRect(cad_);
    EXPECT_EQ(cad.left, box.right);  // the CAD beside it keeps the rest
    EXPECT_EQ(cad.right, work.right);
    return box.right - box.left;
  };
  double points = app_.settings.TvToolBoxFontSize;
  int narrow = width();

  std::string name;
  for (int word = 0; word < 4; ++word) name += "設備配管図";
  palette.Grid().SetText(5, kFirstGroupColumn, name);
  window.ResizeForm();
  EXPECT_GT(width(), narrow);
  // Shown whole beside the three row buttons when its group is.
  RECT client = {};
  GetClientRect(grid, &client);
  // Whatever the grid leaves beside its three row buttons must hold the whole name. Each button is
  // taken as a row height plus 2 pixels wide.
  EXPECT_GE(client.right - 3 * (RowHeight() + 2), TextWidth(name, points));

  for (int word = 0; word < 8; ++word) name += "設備配管図";  // sixty characters
  // Sixty characters must be wider than half the work area. If they were not, the limit would
  // never be reached and the check on the width would be meaningless.
  ASSERT_GT(TextWidth(name, points), half) << "the screen is too wide for the name to be cut";
  palette.Grid().SetText(5, kFirstGroupColumn, name);
  window.ResizeForm();
  EXPECT_EQ(width(), half);
}

// Closes each popup menu it finds open, as the user would with Esc, and counts them.
int menusClosed = 0;
void CALLBACK CloseOpenMenus(HWND, UINT, UINT_PTR, DWORD) {
  // "#32768" is the system's class for popup menus. The callback does nothing until such a menu is
  // visible.
  HWND menu = FindWindowW(L"#32768", nullptr);
  if (!menu || !IsWindowVisible(menu)) return;
  ++menusClosed;
  // Esc is posted rather than sent, so the menu's own loop closes it.
  PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
}

TEST_F(ToolBoxWindowTest, EveryGroupOfManyIsReachedThroughItsTabsAndComesIntoViewWhenMadeCurrent) {
  // More pages than the screen menu's taller strip shows on a screen 1024 pixels high.
  constexpr int kLayerGroups = 20;
  // Forty pages, which run past the screen menu's strip, so the strip has to scroll before the
  // later tabs can be reached.
  constexpr int kMenuPages = 40;
  GridModel layers =
      WithGroups(LayerPalette::InitialGrid(), kLayerGroups, "グループ", kBlankLayerEntry);
  ASSERT_EQ(SaveGridFile(windows_.files, app_.LayerFilePath, layers), FileError::None);
  // The first page's first line jumps to the last page.
  ASSERT_EQ(SaveGridFile(windows_.files, app_.SmenuFilePath,
                         ScreenMenuOf({{" 最後へ", "|0||メニュー40|0|0", false}}, kMenuPages)),
            FileError::None);
  windows_.ui.SetMenuOwner(cad_);
  subsystemWindows_.ShowToolBox(app_);
  ToolBoxWindow& window = *subsystemWindows_.ToolBox();
  HWND menuGrid = Child(L"Tolvane.flxSmenu");
  int rowHeight = RowHeight();
  // Lets the same walk be run over both the layer palette and the screen menu, each with its own
  // tab strip and its own way of making the last group current.
  struct Palette {
    std::string prefix;
    int groups;
    HWND tabs;
    GroupedPalette& palette;
    // The last group made current otherwise than by its tab.
    std::function<void()> showLast;
  };
  Palette palettes[] = {
      {"グループ", kLayerGroups, LayerTabs(), window.Palette(),
       [&] { subsystemWindows_.ChangeLayerGroup(app_, "グループ20"); }},
      {"メニュー", kMenuPages, MenuTabs(), window.Menu(), [&] {
         // Goes to page 1 and clicks its first line, whose data jumps to the last page, "メニュー40".
         subsystemWindows_.ChangeScreenMenuPage(app_, "メニュー1");
         SendMessageW(menuGrid, WM_LBUTTONUP, 0, MAKELPARAM(8, rowHeight / 2));
       }}};
  for (Palette& palette : palettes) {
    SCOPED_TRACE(palette.prefix);
    auto current = [&] { return palette.palette.CurrentGroup(); };
    std::set<std::string> groups;
    for (int number = 1; number <= palette.groups; ++number) {
      groups.insert(palette.prefix + std::to_string(number));
    }
    std::string first = palette.prefix + "1";
    std::string last = palette.prefix + std::to_string(palette.groups);
    // Finds the first click in a walk that made `group` current, or returns `end` when that
    // group's tab is not in view.
    auto inView = [](const std::vector<std::pair<int, std::string>>& clicked,
                     const std::string& group) {
      return std::find_if(clicked.begin(), clicked.end(),
                          [&](const auto& click) { return click.second == group; });
    };

    // The tabs in view clicked, the strip moved on by its lower arrow, and so on.
    RECT strip = {};
    GetClientRect(palette.tabs, &strip);
    // Two pixels above the strip's bottom is where its lower arrow is clicked.
    LPARAM lowerArrow = MAKELPARAM(4, strip.bottom - 2);
    std::set<std::string> reached;
    // Stops once every group has been reached. It is bounded by the number of groups, so a strip
    // that never scrolls cannot loop forever; `reached` then falls short and the check below
    // fails.
    for (int press = 0; press < palette.groups && reached != groups; ++press) {
      for (const auto& click : ClickDownTheTabs(palette.tabs, current)) {
        reached.insert(click.second);
      }
      // Pressed and then released, because the arrow acts on the pair. A click on the arrow alone
      // does not change the group, so it adds nothing to `reached`.
      SendMessageW(palette.tabs, WM_LBUTTONDOWN, MK_LBUTTON, lowerArrow);
      SendMessageW(palette.tabs, WM_LBUTTONUP, 0, lowerArrow);
    }
    EXPECT_EQ(reached, groups);

    // The wheel turned away from the user takes the strip back to its first tab.
    SendMessageW(palette.tabs, WM_MOUSEWHEEL, MAKEWPARAM(0, 10 * WHEEL_DELTA), 0);
    std::vector<std::pair<int, std::string>> clicked = ClickDownTheTabs(palette.tabs, current);
    ASSERT_FALSE(clicked.empty());
    EXPECT_EQ(clicked.front().second, first);
    EXPECT_EQ(inView(clicked, last), clicked.end());

    // Made current otherwise, the last group's tab comes into view, where both buttons reach it.
    palette.showLast();
    ASSERT_EQ(current(), last);
    clicked = ClickDownTheTabs(palette.tabs, current);
    auto lastTab = inView(clicked, last);
    ASSERT_NE(lastTab, clicked.end());
    // A click on the first visible tab makes some other group current, so the right-click below
    // has to make the last group current itself.
    SendMessageW(palette.tabs, WM_LBUTTONUP, 0, MAKELPARAM(4, clicked.front().first));
    ASSERT_NE(current(), last);
    int closedBefore = menusClosed;
    // While the group menu is open, its modal loop keeps dispatching this timer every 50 ms. That
    // lets `CloseOpenMenus` close the menu, so the sent message below can return.
    UINT_PTR timer = SetTimer(nullptr, 0, 50, CloseOpenMenus);
    SendMessageW(palette.tabs, WM_RBUTTONUP, 0, MAKELPARAM(4, lastTab->first));
    KillTimer(nullptr, timer);
    EXPECT_EQ(current(), last);
    EXPECT_GT(menusClosed, closedBefore) << "no group menu opened";
  }
}

TEST_F(ToolBoxWindowTest, TheScreenMenuFollowsTheMouseAndScrollsByItsButtonsAndTheWheel) {
  subsystemWindows_.ShowToolBox(app_);
  ScreenMenu& menu = subsystemWindows_.ToolBox()->Menu();
  GridModel& layers = subsystemWindows_.ToolBox()->Palette().Grid();
  HWND grid = Child(L"Tolvane.flxSmenu");
  // The lowest arrows are the menu's scroll buttons; the layer tools' drop-down arrows sit above
  // them.
  HWND up = LowestButton(ToolBoxHandle(), L"▲");
  HWND down = LowestButton(ToolBoxHandle(), L"▼");
  int rowHeight = RowHeight();
  RECT client = {};
  GetClientRect(grid, &client);
  // The top row the menu can scroll to: the total number of menu rows minus the number of rows the
  // view shows whole.
  int lastTopRow = kScreenMenuRows - client.bottom / rowHeight;
  ASSERT_GT(lastTopRow, 4) << "the screen is too high for the menu to scroll";
  EXPECT_FALSE(IsWindowVisible(up));
  EXPECT_TRUE(IsWindowVisible(down));

  // One press of the down button goes straight to the last top row, and then only the up button is
  // shown.
  SendMessageW(down, BM_CLICK, 0, 0);
  EXPECT_EQ(menu.Grid().TopRow(), lastTopRow);
  EXPECT_TRUE(IsWindowVisible(up));
  EXPECT_FALSE(IsWindowVisible(down));

  // The line under the mouse is the menu's current row, and no other grid has one.
  layers.SetRow(5);
  // The second visible line, which is `lastTopRow` + 1 once the menu has been scrolled to the
  // bottom.
  SendMessageW(grid, WM_MOUSEMOVE, 0, MAKELPARAM(8, rowHeight + rowHeight / 2));
  EXPECT_EQ(menu.Grid().Row(), lastTopRow + 1);
  // Hovering the menu clears the layer grid's current row, so only one grid shows a current line.
  EXPECT_EQ(layers.Row(), 0);

  // One notch towards the user scrolls up by some amount, and the down button shows again.
  SendMessageW(grid, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
  EXPECT_LT(menu.Grid().TopRow(), lastTopRow);
  EXPECT_TRUE(IsWindowVisible(down));

  SendMessageW(up, BM_CLICK, 0, 0);
  // Row 0 is the header, so 1 is the topmost top row; at that point the up button is hidden.
  EXPECT_EQ(menu.Grid().TopRow(), 1);
  EXPECT_FALSE(IsWindowVisible(up));
}

// Set before a drop: the entry dialog that follows is cancelled as the user would, after the
// prompt timer has had time to tick a few times, and the prompt readings are noted then.
struct EntryDialogCancel {
  // The prompt whose `readings` are copied at the moment the dialog is cancelled.
  const PromptedRemoteBody* prompt = nullptr;
  // Stays at -1 if the dialog never appeared, which makes the check in the test fail.
  int readingsWhenCancelled = -1;
};
// A global pointer, because the timer callback cannot carry context; the test clears it again
// before returning.
EntryDialogCancel* entryDialogCancel = nullptr;

// Runs every 500 ms, so the prompt timer has time to tick while the dialog is open. Once the
// dialog is visible, the callback stops its own timer, notes the readings and posts Cancel.
void CALLBACK CancelEntryDialog(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND dialog = FindWindowW(L"Tolvane.frmSmenuEdit", nullptr);
  if (!dialog || !IsWindowVisible(dialog)) return;
  KillTimer(nullptr, timer);
  entryDialogCancel->readingsWhenCancelled = entryDialogCancel->prompt->readings;
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

TEST_F(ToolBoxWindowTest, AFileDroppedOnALineIsRegisteredWhileThePromptWaitsForTheDialog) {
  std::string source = folder_.Path() + "図面枠.vbs";
  ASSERT_TRUE(windows_.files.WriteBytes(source, "MsgBox 1"));
  // Turns the prompt polling on; the test then waits for the first reading, so the polling is
  // known to be running before the drop.
  app_.settings.TvDetectCommandOption = 1;
  subsystemWindows_.ShowToolBox(app_);
  ASSERT_TRUE(test::PumpUntil([&] { return prompt_->readings > 0; }, 2000));

  EntryDialogCancel cancel{prompt_};
  entryDialogCancel = &cancel;
  UINT_PTR timer = SetTimer(nullptr, 0, 500, CancelEntryDialog);
  int readingsBefore = prompt_->readings;
  int rowHeight = RowHeight();
  // The drop lands on the third visible line, which is grid row 3. The sent message returns only
  // once the entry dialog has closed.
  SendMessageW(Child(L"Tolvane.flxSmenu"), WM_DROPFILES,
               reinterpret_cast<WPARAM>(test::DropOf({source}, {8, 2 * rowHeight + rowHeight / 2})), 0);
  KillTimer(nullptr, timer);
  entryDialogCancel = nullptr;
  // No reading happened between the drop and the dialog's cancel, so the prompt polling waited
  // while the dialog was open.
  EXPECT_EQ(cancel.readingsWhenCancelled, readingsBefore);

  GridModel& grid = subsystemWindows_.ToolBox()->Menu().Grid();
  // The line's data split into its fields: field 1 is expected to be "1" and field 2 a
  // twelve-digit name ending in ".VBS".
  MenuCellFields line = SmenuSplitCellData(grid, 3, kFirstMenuColumn);
  EXPECT_EQ(grid.Text(3, kFirstMenuColumn), " 図面枠");
  EXPECT_EQ(line[1], "1");
  EXPECT_TRUE(std::regex_match(line[2], std::regex(R"([0-9]{12}\.VBS)"))) << line[2];
  // The dropped file was copied under that name into the common folder, with its bytes unchanged.
  EXPECT_EQ(windows_.files.ReadBytes(app_.CommonFolder + line[2]), "MsgBox 1");
}

TEST_F(ToolBoxWindowTest, ThePromptsOptionsTakeTheLayerPalettesPlaceAndAClickAnswersThePrompt) {
  app_.settings.TvDetectCommandOption = 1;
  subsystemWindows_.ShowToolBox(app_);
  HWND options = Child(L"Tolvane.flxOption");
  HWND layers = Child(L"Tolvane.flxLayer");
  int rowHeight = RowHeight();
  ASSERT_TRUE(test::PumpUntil([&] { return prompt_->readings > 0; }, 2000));
  EXPECT_FALSE(IsWindowVisible(options));

  // A prompt listing two options. The options grid replaces the layer grid, and its second line
  // answers with "R" followed by Enter.
  prompt_->line = "円の半径を指定 または [直径(D)/半径(R)]: ";
  ASSERT_TRUE(test::PumpUntil([&] { return IsWindowVisible(options); }, 2000));
  EXPECT_FALSE(IsWindowVisible(layers));
  component_.calls.clear();
  SendMessageW(options, WM_LBUTTONUP, 0, MAKELPARAM(8, rowHeight + rowHeight / 2));
  ASSERT_GE(component_.calls.size(), 2u);
  EXPECT_EQ(component_.calls[0], (testing::RecordedCall{"acPostCommand", {"\"R\""}}));
  EXPECT_EQ(component_.calls[1].member, "acPostEnter");

  // Back to a plain command prompt, the layer grid returns and the options grid is hidden.
  prompt_->line = "コマンド: ";
  EXPECT_TRUE(test::PumpUntil([&] { return IsWindowVisible(layers); }, 2000));
  EXPECT_FALSE(IsWindowVisible(options));
}

// Closed by its close box, the toolbox asks first, over itself: Cancel keeps it, OK closes it
// and turns the setting off.
TEST_F(ToolBoxWindowTest, ItsCloseBoxAsksOverTheToolBoxBeforeItCloses) {
  app_.settings.TvShowToolBox = 1;
  subsystemWindows_.ShowToolBox(app_);
  HWND toolBox = ToolBoxHandle();
  constexpr char kQuestion[] = "Tolvaneツールボックスを閉じます。";
  // The two questions are answered in order: Cancel for the first close and OK for the second.
  test::MessageBoxWatch watch({{kQuestion, "キャンセル"}, {kQuestion, "OK"}});

  SendMessageW(toolBox, WM_CLOSE, 0, 0);
  EXPECT_TRUE(subsystemWindows_.ToolBoxOpen(app_));
  // After Cancel the toolbox stays open and stays enabled, so it still takes input.
  EXPECT_TRUE(IsWindowEnabled(toolBox));
  SendMessageW(toolBox, WM_CLOSE, 0, 0);
  EXPECT_FALSE(subsystemWindows_.ToolBoxOpen(app_));
  EXPECT_EQ(app_.settings.TvShowToolBox, 0);
  std::string stored;
  // The setting was written to the properties section of the ini file as well, so it stays off the
  // next time the program starts.
  app_.ini.ReadIni(kPropertiesSection, "TvShowToolBox", stored);
  EXPECT_EQ(stored, "0");

  std::vector<test::SeenBox> seen = watch.Seen();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].title, "Tolvane");
  EXPECT_EQ(seen[0].buttons, (std::vector<std::string>{"OK", "キャンセル"}));
  EXPECT_TRUE(test::OwnedAndOnTop(seen[0], toolBox));
}

// While a dialog the toolbox opened is open, the toolbox takes no input and the CAD search, the
// hook and the tray are quiet, as while the tray menu's dialogs are; all as before once it closes.
TEST_F(ToolBoxWindowTest, EveryDialogOfTheToolBoxKeepsTheHookAndTheTrayQuietWhileOpen) {
  subsystemWindows_.ShowToolBox(app_);
  ToolBoxWindow& window = *subsystemWindows_.ToolBox();
  HWND toolBox = ToolBoxHandle();
  UpdateHookInterest(app_);
  // The hook interest the app holds while no dialog is open. It must be non-zero, so the drop to
  // zero while a dialog is open can be seen.
  const std::uint32_t interest = app_.offers.interest;
  ASSERT_NE(interest, 0u);
  std::vector<CadLayerRecord> records = Listing({"0", "壁"});
  struct Case {
    const wchar_t* className;
    std::function<void()> open;
  };
  const Case cases[] = {
      {L"Tolvane.frmLayerEdit", [&] { window.EditEntry(2, kFirstGroupColumn); }},
      {L"Tolvane.frmLayerSelect", [&] { window.SelectLayers(records); }},
      {L"Tolvane.frmSmenuEdit", [&] { window.EditMenuEntry(1, kFirstMenuColumn); }},
      {L"Tolvane.InputBox",
       [&] { window.AskText("グループ名を入力して下さい。", "グループ名編集", "グループ1"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.className));
    // Each captured value starts at the opposite of what is expected, so a dialog that never
    // showed would fail the checks below.
    bool busyWhileOpen = false;
    std::uint32_t interestWhileOpen = interest;
    bool toolBoxEnabledWhileOpen = true;
    {
      // Reads the app's state as the dialog appears and then posts its close. `open` only returns
      // once the dialog has closed, so the state is read while the dialog is really open.
      test::WhenShown close({{c.className, [&](HWND dialog) {
                                busyWhileOpen = app_.DialogBusy;
                                interestWhileOpen = app_.offers.interest;
                                toolBoxEnabledWhileOpen = IsWindowEnabled(toolBox) != FALSE;
                                PostMessageW(dialog, WM_CLOSE, 0, 0);
                              }}});
      c.open();
      // Confirms that the dialog appeared and that its callback ran.
      EXPECT_TRUE(test::WhenShown::Done());
    }
    EXPECT_TRUE(busyWhileOpen);
    EXPECT_EQ(interestWhileOpen, 0u);
    EXPECT_FALSE(toolBoxEnabledWhileOpen);
    EXPECT_FALSE(app_.DialogBusy);
    EXPECT_EQ(app_.offers.interest, interest);
    EXPECT_TRUE(IsWindowEnabled(toolBox));
  }
}

// Under Xvfb with TOLVANE_SCREENSHOT_DIR set: the toolbox as the user sees it, to be looked at.
TEST_F(ToolBoxWindowTest, ScreenshotOfTheToolBox) {
  const char* folder = std::getenv("TOLVANE_SCREENSHOT_DIR");
  // Unless the environment variable is set, the test is skipped; it checks nothing and only saves
  // a picture.
  if (!folder) GTEST_SKIP() << "TOLVANE_SCREENSHOT_DIR is not set";
  app_.settings.TvToolBoxAlign = 1;
  subsystemWindows_.ShowToolBox(app_);
  LayerPalette& palette = subsystemWindows_.ToolBox()->Palette();
  GridModel& grid = palette.Grid();
  const char* layers[] = {"0", "壁", "建具", "寸法", "文字"};
  for (int row = 1; row <= 5; ++row) grid.SetText(row, 3, layers[row - 1]);
  grid.Cell(2, 3).bold = true;
  grid.SetRow(3);
  palette.InsertGroup(true);
  palette.LayerChangeGroup("グループ1");
  GridModel& menu = subsystemWindows_.ToolBox()->Menu().Grid();
  menu.Cell(1, kFirstMenuColumn) = {"作図", "|0|||0|1", true};
  menu.Cell(2, kFirstMenuColumn) = {" 線分", "LINE|0|||0|0", false};
  menu.Cell(3, kFirstMenuColumn) = {" 円", "CIRCLE|0|||0|0", false};
  menu.Cell(5, kFirstMenuColumn) = {"修正", "|0|||0|1", true};
  menu.Cell(6, kFirstMenuColumn) = {" 移動", "MOVE|0|||0|0", false};
  menu.SetRow(2);
  subsystemWindows_.ToolBox()->ResizeForm();
  HWND toolBox = ToolBoxHandle();
  // Kept on top without being activated, so no other window covers the toolbox while it is
  // captured.
  SetWindowPos(toolBox, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // Lets the toolbox finish painting before the capture.
  test::PumpFor(300);
  test::SaveScreenshot(toolBox, std::string(folder) + "\\toolbox.bmp");
}

TEST(LayerEditWindow, OpensOnTheSlotAndWritesTheBoxesBackOnOk) {
  GridModel grid = LayerPalette::InitialGrid();
  grid.SetText(2, 3, "壁");
  // The slot's data in the dialog's field order: colour, linetype, lineweight and the plot flag
  // "N".
  grid.SetData(2, 3, "1|Dashed|0.25|N||");

  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "キャンセル");
    // A new dialog is opened on each pass, because the previous pass closed it.
    LayerEditWindow dialog(grid, 2, 3);
    HWND window = dialog.Handle();
    HWND name = FindWindowExW(window, nullptr, L"EDIT", nullptr);
    HWND colour = FindWindowExW(window, nullptr, L"COMBOBOX", nullptr);
    // The three combo boxes are found in z-order, each search starting after the previous one:
    // colour, then linetype, then lineweight.
    HWND linetype = FindWindowExW(window, colour, L"COMBOBOX", nullptr);
    HWND lineweight = FindWindowExW(window, linetype, L"COMBOBOX", nullptr);
    HWND plot = FindWindowExW(window, nullptr, L"BUTTON", L"する");
    HWND noPlot = FindWindowExW(window, nullptr, L"BUTTON", L"しない");
    wchar_t text[64] = {};
    GetWindowTextW(name, text, 64);
    EXPECT_STREQ(text, L"壁");
    // Colours 1 to 255, with the slot's colour 1 shown as "1 (Red)".
    EXPECT_EQ(SendMessageW(colour, CB_GETCOUNT, 0, 0), 255);
    GetWindowTextW(colour, text, 64);
    EXPECT_STREQ(text, L"1 (Red)");
    GetWindowTextW(linetype, text, 64);
    EXPECT_STREQ(text, L"Dashed");
    GetWindowTextW(lineweight, text, 64);
    EXPECT_STREQ(text, L"0.25");
    EXPECT_EQ(SendMessageW(noPlot, BM_GETCHECK, 0, 0), BST_CHECKED);

    // The entry at index 4 stands for colour 5, so on OK the data reads "5" and the plot flag
    // turns to "P".
    SendMessageW(colour, CB_SETCURSEL, 4, 0);
    SetWindowTextW(linetype, L"Zigzag");
    SendMessageW(noPlot, BM_SETCHECK, BST_UNCHECKED, 0);
    SendMessageW(plot, BM_SETCHECK, BST_CHECKED, 0);
    int button = ok ? IDOK : IDCANCEL;
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window, button)));

    EXPECT_EQ(dialog.Result(), button);
    // Cancel leaves the data as it was, and the name stays the same either way.
    EXPECT_EQ(grid.Data(2, 3), ok ? "5|Zigzag|0.25|P||" : "1|Dashed|0.25|N||");
    EXPECT_EQ(grid.Text(2, 3), "壁");
  }
}

// The first static control whose text starts with `prefix`, read into a 64-character buffer. An
// empty string means none was found.
std::wstring ControlText(HWND dialog, const wchar_t* prefix) {
  for (HWND child = FindWindowExW(dialog, nullptr, L"STATIC", nullptr); child;
       child = FindWindowExW(dialog, child, L"STATIC", nullptr)) {
    wchar_t text[64] = {};
    GetWindowTextW(child, text, 64);
    if (std::wstring(text).starts_with(prefix)) return text;
  }
  return L"";
}

void ClickButton(HWND dialog, const wchar_t* caption) {
  // A failed assertion returns from this function at once, so no message is sent without a button.
  HWND button = FindWindowExW(dialog, nullptr, L"BUTTON", caption);
  ASSERT_NE(button, nullptr);
  // The same command and control id the button itself would send, so the dialog handles it as a
  // real click.
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
               reinterpret_cast<LPARAM>(button));
}

TEST(LayerSelectWindow, KeepsTheSelectedLayersAfterTheConfirmation) {
  std::vector<CadLayerRecord> records = Listing({"0", "壁", "建具", "寸法"});
  WinUi ui;
  LayerSelectWindow dialog(records, ui, "Tolvane");
  HWND window = dialog.Handle();
  HWND list = FindWindowExW(window, nullptr, L"LISTBOX", nullptr);
  // All four layers start selected.
  EXPECT_EQ(ControlText(window, L"4個"), L"4個の画層を取得しました。");
  EXPECT_EQ(ControlText(window, L"現在"), L"現在の選択数：4個");

  // From the cursor on the third entry down, unselected; the second too, by a click.
  SendMessageW(list, LB_SETCARETINDEX, 2, FALSE);
  ClickButton(window, L"カーソルから下をすべて選択解除");
  // `LB_SETSEL` sent by a program raises no `LBN_SELCHANGE`, so the notification is sent by hand
  // to make the dialog recount. Only index 0 is left selected.
  SendMessageW(list, LB_SETSEL, FALSE, 1);
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
  EXPECT_EQ(ControlText(window, L"現在"), L"現在の選択数：1個");

  // The question, asked over the open dialog, answered with Cancel keeps the dialog open and the
  // names; then with OK.
  constexpr char kQuestion[] = "画層一覧の取り込みを実行してもよろしいですか？";
  test::MessageBoxWatch watch({{kQuestion, "キャンセル"}, {kQuestion, "OK"}});
  bool openAfterCancel = false;
  std::string nameAfterCancel;
  {
    // Inside the modal loop, OK is clicked twice. The first question is answered with Cancel, and
    // the dialog's state and the names are noted at that point; the second question is answered
    // with OK.
    test::WhenShown steps({{L"Tolvane.frmLayerSelect", [&](HWND shown) {
                              ClickButton(shown, L"OK");
                              openAfterCancel = IsWindowVisible(shown) && IsWindowEnabled(shown);
                              nameAfterCancel = records[1].Name;
                              ClickButton(shown, L"OK");
                            }}});
    dialog.RunModal(nullptr);
    EXPECT_TRUE(test::WhenShown::Done());
  }
  std::vector<test::SeenBox> seen = watch.Seen();
  ASSERT_EQ(seen.size(), 2u);
  for (const test::SeenBox& box : seen) {
    EXPECT_EQ(box.title, "Tolvane");
    EXPECT_EQ(box.buttons, (std::vector<std::string>{"OK", "キャンセル"}));
    EXPECT_TRUE(test::OwnedAndOnTop(box, window));
  }
  EXPECT_TRUE(openAfterCancel);
  EXPECT_EQ(nameAfterCancel, "壁");
  EXPECT_EQ(dialog.Result(), IDOK);
  EXPECT_EQ(dialog.SelectedCount(), 1);
  EXPECT_EQ(records[0].Name, "0");
  // Names of layers that were not selected are emptied after OK, while the selected "0" keeps its
  // name.
  for (size_t index = 1; index < records.size(); ++index) EXPECT_EQ(records[index].Name, "");
}

TEST(LayerSelectWindow, CancelTakesNothing) {
  std::vector<CadLayerRecord> records = Listing({"0", "壁"});
  WinUi ui;
  // An empty watch list: any question box that appeared would show up in `Seen` and fail the test.
  test::MessageBoxWatch noQuestion({});
  LayerSelectWindow dialog(records, ui, "Tolvane");
  ClickButton(dialog.Handle(), L"キャンセル");
  EXPECT_EQ(dialog.Result(), IDCANCEL);
  EXPECT_EQ(dialog.SelectedCount(), 0);
  EXPECT_EQ(records[1].Name, "壁");
  EXPECT_TRUE(noQuestion.Seen().empty());
}

TEST(LayerSelectWindow, TheListScrollsSidewaysAsFarAsTheLongestName) {
  std::string longName;
  // Seventy-two characters, wider than the list's client area, which the assertion below checks.
  for (int word = 0; word < 12; ++word) longName += "地下設備配管";
  std::vector<CadLayerRecord> records = Listing({"0", longName.c_str(), "壁"});
  WinUi ui;
  LayerSelectWindow dialog(records, ui, "Tolvane");
  HWND window = dialog.Handle();
  HWND list = FindWindowExW(window, nullptr, L"LISTBOX", nullptr);
  // With no selection there is no highlight, whose colour would change a row's ink.
  ClickButton(window, L"すべて選択解除");  // no highlight under the names
  HDC context = GetDC(list);
  // The name is measured in the list's own font, so its width can be compared with the list's
  // horizontal extent.
  HGDIOBJ oldFont =
      SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
  std::wstring wide = Utf8ToWide(longName);
  SIZE name = {};
  GetTextExtentPoint32W(context, wide.c_str(), static_cast<int>(wide.size()), &name);
  SelectObject(context, oldFont);
  ReleaseDC(list, context);
  RECT client = {};
  GetClientRect(list, &client);
  ASSERT_GT(name.cx, client.right);
  EXPECT_GE(SendMessageW(list, LB_GETHORIZONTALEXTENT, 0, 0), name.cx);
  EXPECT_TRUE(GetWindowLongW(list, GWL_STYLE) & WS_HSCROLL);

  int rowHeight = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  EXPECT_GT(InkPerRow(list, rowHeight, 3)[0], 0);
  // Scrolled to the far right, where only the long name's end is still in view.
  SendMessageW(list, WM_HSCROLL, SB_RIGHT, 0);
  EXPECT_GT(GetScrollPos(list, SB_HORZ), 0);
  // Scrolled to the long name's end: the short names have left the view.
  std::vector<int> ink = InkPerRow(list, rowHeight, 3);
  EXPECT_EQ(ink[0], 0);
  EXPECT_GT(ink[1], 0);
  EXPECT_EQ(ink[2], 0);
}

TEST(LayerSelectWindow, FiveThousandLayersAreListedSelectedAndUnselectedFromTheCursorDown) {
  std::vector<CadLayerRecord> records;
  for (int number = 0; number < 5000; ++number) {
    // Every record has the same values except the name, which runs from "画層0" to "画層4999".
    records.push_back({"画層" + std::to_string(number), "7", "Continuous", "Default", "P"});
  }
  WinUi ui;
  LayerSelectWindow dialog(records, ui, "Tolvane");
  HWND window = dialog.Handle();
  HWND list = FindWindowExW(window, nullptr, L"LISTBOX", nullptr);
  EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 5000);
  EXPECT_EQ(ControlText(window, L"5000個"), L"5000個の画層を取得しました。");
  EXPECT_EQ(ControlText(window, L"現在"), L"現在の選択数：5000個");

  // The last entry alone, then the lower half; and the lower half selected again.
  struct Step {
    int cursor;
    const wchar_t* button;
    const wchar_t* count;
  };
  // The cursor at 4999 unselects one entry, leaving 4999. The cursor at 2500 then unselects
  // indexes 2500 to 4999, leaving 2500. Selecting from 2500 down brings the count back to 5000.
  for (const Step& step : {Step{4999, L"カーソルから下をすべて選択解除", L"現在の選択数：4999個"},
                           Step{2500, L"カーソルから下をすべて選択解除", L"現在の選択数：2500個"},
                           Step{2500, L"カーソルから下をすべて選択", L"現在の選択数：5000個"}}) {
    SendMessageW(list, LB_SETCARETINDEX, step.cursor, FALSE);
    ClickButton(window, step.button);
    EXPECT_EQ(ControlText(window, L"現在"), step.count) << step.cursor;
  }
}

TEST(TrayMenuChecks, TheRenderedFontSizeMenuFollowsTheSetting) {
  WinHost windows;
  // A plain subsystem with no toolbox, since only the menu built from the settings is checked.
  SubsystemWindows subsystemWindows;
  App app(windows.host, subsystemWindows);
  BuildTrayMenus(app);
  app.settings.TvToolBoxFontSize = 9;
  // Check marks are set from the settings, so the menu built after this must show size 9 as
  // checked.
  SetTrayMenuChecks(app);

  WinPopupMenu menu(app.actMain, "PopFontSize");
  HMENU handle = menu.Handle();
  for (int position = 0; position < GetMenuItemCount(handle); ++position) {
    wchar_t caption[16] = {};
    GetMenuStringW(handle, position, caption, 16, MF_BYPOSITION);
    bool checked = GetMenuState(handle, position, MF_BYPOSITION) & MF_CHECKED;
    // Exactly the item whose caption is "9" is checked, and every other item is unchecked.
    EXPECT_EQ(checked, std::wstring(caption) == L"9") << "item " << position;
  }
}

}  // namespace
}  // namespace tolvane
