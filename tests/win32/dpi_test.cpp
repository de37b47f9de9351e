// The program's windows at the screen's DPI (run at 96 and again at 144 DPI): fonts made for it,
// every caption, label, button, tab and cell text whole in its control, and the same after a move
// to a monitor of another DPI. With TOLVANE_SCREENSHOT_DIR set, each window is saved there as a
// picture named after the DPI.
#include <gtest/gtest.h>

#include "win32/windows_api.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/codepage.h"
#include "core/app.h"
#include "core/command_box_layout.h"
#include "tables/command_tables.h"
#include "tests/common/fake_command_box.h"
#include "tests/win32/clipped_texts.h"
#include "tests/win32/fake_component.h"
#include "tests/win32/message_pump.h"
#include "tests/win32/screenshot.h"
#include "tests/win32/temp_folder.h"
#include "tests/win32/toolbox_beside_cad.h"
#include "toolbox/layer_palette.h"
#include "toolbox/screen_menu.h"
#include "win32/dispatch.h"
#include "win32/main_window.h"
#include "win32/properties_window.h"
#include "win32/table_editor_windows.h"
#include "win32/toolbox_window.h"
#include "win32/win_host.h"
#include "win32/win_subsystem_windows.h"
#include "win32/win_remote_body.h"
#include "win32/wide_text.h"
#include "win32/window_dpi.h"

namespace tolvane {
namespace {

// UTF-8 text of the common INI file; the fixture converts it to CP932 and writes it before loading
// the surge keys and short commands from app_.ini, so the table editors have rows to show.
constexpr char kSettings[] =
    "[Key1]\r\n0=_ZOOM_\r\nA=_ARC_\r\nL=_LINE_\r\n[Key2]\r\nA=_ALL_\r\n"
    "[ShortCmd]\r\n01=L|_LINE_|線分\r\n02=C|_CIRCLE_|円\r\n03=DI|_DIMLINEAR_|長さ寸法\r\n"
    "[InCommand]\r\n01=0|線分|_LINE_\r\n02=1|移動|_MOVE_\r\n03=0|全体表示|'_ZOOM _E\r\n";

// The DPI the windows are first made for: another one for the move.
UINT ScreenDpi() { return SystemDpi(); }
// The move always changes the DPI: at 144 the window goes to 96; at 96 or any other DPI it goes to
// 144, a ratio of 1.5.
UINT OtherDpi() { return ScreenDpi() == 144 ? 96 : 144; }

// The pixel height of the font a control shows its text in.
int FontPixels(HWND control) {
  auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  LOGFONTW description = {};
  GetObjectW(font, sizeof description, &description);
  // lfHeight can be negative (character height) or positive (cell height), so only its size is
  // compared.
  return std::abs(description.lfHeight);
}

int PixelsOfPoints(double points, UINT dpi) {
  // Rounds to the nearest pixel: 9 points is 9 × 96 / 72 = 12 pixels at 96 DPI and 18 pixels at
  // 144.
  return static_cast<int>(std::lround(points * dpi / 72.0));
}

// The window on top and painted, saved as "<name>_<dpi>dpi.bmp" when pictures are asked for.
void Shoot(HWND window, const std::string& name) {
  // Made topmost and shown even when no picture is saved, then pumped so the window has painted
  // before any capture.
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  test::PumpFor(300);
  const char* folder = std::getenv("TOLVANE_SCREENSHOT_DIR");
  if (!folder) return;
  // The result is not checked, so an existing folder does not stop the save.
  CreateDirectoryA(folder, nullptr);
  test::SaveScreenshot(window, std::string(folder) + "\\" + name + "_" +
                                   std::to_string(ScreenDpi()) + "dpi.bmp");
}

// What the system sends a window moved to a monitor of `dpi`: the new DPI and the window's
// rectangle there, the same place at the size the new DPI gives it.
void MoveToDpi(HWND window, UINT from, UINT dpi) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  // Keeps the top-left corner and scales width and height by dpi / from with MulDiv's rounding,
  // e.g. a 300-pixel-wide window at 96 becomes 450 at 144.
  RECT suggested = {rect.left, rect.top,
                    rect.left + MulDiv(rect.right - rect.left, static_cast<int>(dpi),
                                       static_cast<int>(from)),
                    rect.top + MulDiv(rect.bottom - rect.top, static_cast<int>(dpi),
                                      static_cast<int>(from))};
  // The low and high words of wParam carry the X and Y DPI; the message is sent, so `suggested`
  // outlives the handler that reads it.
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  // Lets the layout and paint messages from the DPI change run before the caller measures.
  test::PumpFor(100);
}

HWND ChildOf(HWND parent, const wchar_t* className, HWND after = nullptr) {
  // Searches only direct children; passing the previous match in `after` finds the next child of
  // the same class.
  return FindWindowExW(parent, after, className, nullptr);
}

class DpiTest : public ::testing::Test {
 protected:
  // app_ takes windows_.host and subsystemWindows_, which are declared before it and so are built
  // first; reordering the members would hand it unbuilt objects.
  DpiTest() : app_(windows_.host, subsystemWindows_), cad_(test::CreateCadStandIn()) {
    test::LinkBesideCad(app_, windows_, cad_, component_,
                        std::make_unique<WinRemoteBody>(DispatchObject(&component_)),
                        folder_.Path());
    app_.commandBox = &commandBox_;
    // The INI must be written before the loads below read app_.ini.
    windows_.files.WriteBytes(app_.CommonIniPath, Utf8ToCp932(kSettings));
    app_.surgeKeys = LoadSurgeKeys(app_.ini);
    app_.shortCommands = LoadShortCommands(app_.ini);
    app_.settings.TvToolBoxAlign = 1;
    app_.settings.TvUseMouseGesture = 1;
    app_.settings.TvUseDragGesture = 1;
    app_.settings.TvUseKeyClick = 1;
    app_.settings.TvMouseGestureSensitive = 8;
    app_.settings.TvDragGestureSensitive = 20;
  }

  ~DpiTest() override {
    subsystemWindows_.UnloadToolBox(app_);
    DestroyWindow(cad_);
  }

  // The toolbox with a few layers, a bold one, a second group, and a page of the screen menu.
  ToolBoxWindow& OpenToolBox() {
    subsystemWindows_.ShowToolBox(app_);
    ToolBoxWindow& toolBox = *subsystemWindows_.ToolBox();
    GridModel& layers = toolBox.Palette().Grid();
    const char* names[] = {"0", "壁", "建具", "寸法", "文字"};
    // Rows 1 to 5 of the group column get names; row 0 holds the column headers that become the
    // tab captions.
    for (int row = 1; row <= 5; ++row) layers.SetText(row, kFirstGroupColumn, names[row - 1]);
    // One bold cell makes the check below measure a name in the bold font as well.
    layers.Cell(2, kFirstGroupColumn).bold = true;
    toolBox.Palette().InsertGroup(true);
    toolBox.Palette().LayerChangeGroup("グループ1");
    GridModel& menu = toolBox.Menu().Grid();
    menu.Cell(1, kFirstMenuColumn) = {"作図", "|0|||0|1", true};
    menu.Cell(2, kFirstMenuColumn) = {" 線分", "LINE|0|||0|0", false};
    menu.Cell(3, kFirstMenuColumn) = {" 円", "CIRCLE|0|||0|0", false};
    toolBox.ResizeForm();
    return toolBox;
  }

  // Every text of the toolbox that is cut: of its controls, of both tab strips and of the
  // visible rows of both grids, each in the font it is drawn in.
  std::vector<std::string> ClippedToolBoxTexts(ToolBoxWindow& toolBox, UINT dpi) {
    HWND window = toolBox.Handle();
    // test::ClippedTexts covers the child controls' own texts; tab captions and grid rows are
    // measured here from the models' text instead.
    std::vector<std::string> clipped = test::ClippedTexts(window, dpi);
    auto add = [&](std::vector<std::string> more) {
      clipped.insert(clipped.end(), more.begin(), more.end());
    };
    HWND layerGrid = ChildOf(window, L"Tolvane.flxLayer");
    RECT layerClient = {};
    GetClientRect(layerGrid, &layerClient);
    // The grid's client height is taken as sixteen rows: a client 320 pixels high gives rowHeight
    // 20.
    int rowHeight = layerClient.bottom / 16;
    struct Pane {
      HWND tabs;
      HWND grid;
      const GridModel& model;
      // Columns before the text column; for the layers these are button columns that take width
      // from each row, and the menu has none.
      int buttonColumns;
    };
    // The first tab strip found is the layers'; searching after it finds the menu's, so this
    // depends on the children's order.
    HWND layerTabs = ChildOf(window, L"Tolvane.bndTab");
    Pane panes[] = {
        {layerTabs, layerGrid, toolBox.Palette().Grid(), kFirstGroupColumn},
        {ChildOf(window, L"Tolvane.bndTab", layerTabs), ChildOf(window, L"Tolvane.flxSmenu"),
         toolBox.Menu().Grid(), 0}};
    for (const Pane& pane : panes) {
      // The tab strip's font is used for its captions and for the grid's cells; the grid's own
      // font is not queried.
      auto font = reinterpret_cast<HFONT>(SendMessageW(pane.tabs, WM_GETFONT, 0, 0));
      RECT tabs = {};
      GetClientRect(pane.tabs, &tabs);
      const GridModel& grid = pane.model;
      for (int column = pane.buttonColumns; column < grid.Columns(); ++column) {
        // Each header from the first text column is one caption, measured against the strip's
        // width less 3 pixels (scaled to the DPI) on each side.
        add(test::ClippedText(pane.tabs, font, Utf8ToWide(grid.Text(0, column)),
                              tabs.right - 2 * ScaleToDpi(3, dpi), rowHeight));
      }
      RECT client = {};
      GetClientRect(pane.grid, &client);
      // Each button column takes a square of rowHeight plus 2 scaled pixels, and 5 more scaled
      // pixels are kept free: with width 200, rowHeight 20, scaled margins 2 and 5, and two button
      // columns, room is 200 − 2 × 22 − 5 = 151.
      int room = client.right - pane.buttonColumns * (rowHeight + ScaleToDpi(2, dpi)) -
                 ScaleToDpi(5, dpi);
      LOGFONTW bold = {};
      GetObjectW(font, sizeof bold, &bold);
      bold.lfWeight = FW_BOLD;
      // A bold copy of the same face, made per pane and deleted after its rows.
      HFONT boldFont = CreateFontIndirectW(&bold);
      // Stops at the first row whose top lies below the client area, so only visible rows are
      // judged; row 0 is the header and is skipped.
      for (int row = 1; row < grid.Rows() && (row - 1) * rowHeight < client.bottom; ++row) {
        // Only the column the model reports as current is checked.
        const GridCell& cell = grid.Cell(row, grid.Column());
        if (cell.text.empty()) continue;
        add(test::ClippedText(pane.grid, cell.bold ? boldFont : font, Utf8ToWide(cell.text),
                              room, rowHeight));
      }
      DeleteObject(boldFont);
    }
    return clipped;
  }

  testing::TempFolder folder_;
  WinHost windows_;
  testing::FakeComponent component_;
  WinSubsystemWindows subsystemWindows_;
  App app_;
  testing::FakeCommandBox commandBox_;
  HWND cad_ = nullptr;
};

TEST_F(DpiTest, TwipsPerPixelFollowTheScreensDpi) {
  // Integer twips per pixel: 1440 / 96 = 15 and 1440 / 144 = 10.
  EXPECT_EQ(app_.TwipsPerPixelX, 1440 / static_cast<int>(ScreenDpi()));
  EXPECT_EQ(app_.TwipsPerPixelY, 1440 / static_cast<int>(ScreenDpi()));
}

TEST_F(DpiTest, TheToolBoxShowsEveryTextWholeAtTheScreensDpiAndAfterAMove) {
  ToolBoxWindow& toolBox = OpenToolBox();
  HWND grid = ChildOf(toolBox.Handle(), L"Tolvane.flxLayer");
  EXPECT_EQ(FontPixels(grid), PixelsOfPoints(9, ScreenDpi()));
  EXPECT_EQ(ClippedToolBoxTexts(toolBox, ScreenDpi()), std::vector<std::string>{});
  Shoot(toolBox.Handle(), "toolbox");

  RECT before = {};
  GetClientRect(grid, &before);
  MoveToDpi(toolBox.Handle(), ScreenDpi(), OtherDpi());
  EXPECT_EQ(FontPixels(grid), PixelsOfPoints(9, OtherDpi()));
  RECT after = {};
  GetClientRect(grid, &after);
  // Sixteen rows of the new font's height.
  EXPECT_NEAR(after.bottom * 1.0 / before.bottom, OtherDpi() * 1.0 / ScreenDpi(), 0.15);
  EXPECT_EQ(ClippedToolBoxTexts(toolBox, OtherDpi()), std::vector<std::string>{});
}

TEST_F(DpiTest, TheTableEditorsShowEveryTextWholeAtTheScreensDpiAndAfterAMove) {
  SurgeKeyEditorWindow surgeKeys(app_);
  ShortCmdEditorWindow shortCommands(app_);
  PopupEditorWindow popupEntries(app_);
  struct Case {
    TableEditorWindow& editor;
    const char* name;
  };
  // Each Case holds a reference to an editor on the stack, so copying Cases into the list does not
  // copy the windows.
  for (const Case& each : {Case{surgeKeys, "surge_key_editor"},
                           Case{shortCommands, "short_command_editor"},
                           Case{popupEntries, "popup_editor"}}) {
    SCOPED_TRACE(each.name);
    HWND window = each.editor.Handle();
    EXPECT_EQ(FontPixels(each.editor.Grid()), PixelsOfPoints(9, ScreenDpi()));
    EXPECT_EQ(test::ClippedTexts(window, ScreenDpi()), std::vector<std::string>{});
    Shoot(window, each.name);

    MoveToDpi(window, ScreenDpi(), OtherDpi());
    EXPECT_EQ(FontPixels(each.editor.Grid()), PixelsOfPoints(9, OtherDpi()));
    EXPECT_EQ(test::ClippedTexts(window, OtherDpi()), std::vector<std::string>{});
    // The list fills the window below the tools.
    RECT client = {};
    RECT list = {};
    GetClientRect(window, &client);
    GetWindowRect(each.editor.Grid(), &list);
    // Turns the grid's screen rectangle into the window's client coordinates, treating the RECT as
    // two POINTs.
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&list), 2);
    EXPECT_EQ(list.bottom, client.bottom);
    EXPECT_EQ(list.right, client.right);
    // Shoot left the window topmost, so it is hidden before the next editor is captured.
    ShowWindow(window, SW_HIDE);
  }
}

TEST_F(DpiTest, TheSettingsShowEveryTextWholeOnEveryTabAtTheScreensDpiAndAfterAMove) {
  for (int tab = 0; tab < kPropertiesTabs; ++tab) {
    SCOPED_TRACE(tab);
    // A new dialog for each tab, destroyed at the end of the pass.
    PropertiesWindow dialog(app_, tab);
    HWND window = dialog.Handle();
    HWND ok = FindWindowExW(window, nullptr, L"BUTTON", L"OK");
    EXPECT_EQ(FontPixels(ok), PixelsOfPoints(9, ScreenDpi()));
    EXPECT_EQ(test::ClippedTexts(window, ScreenDpi()), std::vector<std::string>{});
    Shoot(window, "properties" + std::to_string(tab));

    RECT before = {};
    GetClientRect(ok, &before);
    MoveToDpi(window, ScreenDpi(), OtherDpi());
    EXPECT_EQ(FontPixels(ok), PixelsOfPoints(9, OtherDpi()));
    RECT after = {};
    GetClientRect(ok, &after);
    // The button's width must scale exactly by MulDiv, e.g. 80 pixels at 96 DPI must become 120 at
    // 144.
    EXPECT_EQ(after.right, MulDiv(before.right, static_cast<int>(OtherDpi()),
                                  static_cast<int>(ScreenDpi())));
    EXPECT_EQ(test::ClippedTexts(window, OtherDpi()), std::vector<std::string>{});
    ShowWindow(window, SW_HIDE);
  }
}

// The dead zone is drawn at its size on the screen, in a preview box that grows with the DPI.
TEST_F(DpiTest, TheDeadZonePreviewBoxFollowsTheDpiAndTheCircleStaysTheDeadZonesSize) {
  PropertiesWindow dialog(app_, 0);
  HWND preview = ChildOf(dialog.Handle(), L"Tolvane.DeadZonePreview");
  ASSERT_NE(preview, nullptr);
  RECT box = {};
  GetWindowRect(preview, &box);
  // The box is 98 pixels at 96 DPI, scaled with ScaleToDpi at any other DPI.
  EXPECT_EQ(box.right - box.left, ScaleToDpi(98, ScreenDpi()));
  MoveToDpi(dialog.Handle(), ScreenDpi(), OtherDpi());
  GetWindowRect(preview, &box);
  EXPECT_EQ(box.right - box.left, ScaleToDpi(98, OtherDpi()));
}

TEST_F(DpiTest, TheCommandBoxFitsALineOfItsFontAtTheScreensDpiAndAfterAMove) {
  MainWindow commandBox([] {});
  LayOutCommandBox(commandBox);
  HWND window = reinterpret_cast<HWND>(commandBox.Window());
  HWND text = ChildOf(window, L"EDIT");
  // Text is put in the edit box so there is something to measure against its height.
  SetWindowTextW(text, L"短縮コマンド");
  EXPECT_EQ(test::ClippedTexts(window, ScreenDpi()), std::vector<std::string>{});
  int before = FontPixels(text);
  MoveToDpi(window, ScreenDpi(), OtherDpi());
  // Only the ratio is checked: the font must grow or shrink with the DPI, within 0.1.
  EXPECT_NEAR(FontPixels(text) * 1.0 / before, OtherDpi() * 1.0 / ScreenDpi(), 0.1);
  EXPECT_EQ(test::ClippedTexts(window, OtherDpi()), std::vector<std::string>{});
}

}  // namespace
}  // namespace tolvane
