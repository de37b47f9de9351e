// frmToolBox: the tall tool window docked beside the CAD. At the top the layer palette (its
// tools, its title for the first seconds, the group tabs on the side facing the CAD and the grid),
// or in its place the options of the CAD's prompt while it offers some; below them the screen
// menu with the command box, its tools, its page tabs and the lines of the current page.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/grid_model.h"
#include "toolbox/layer_actions.h"
#include "toolbox/layer_import.h"
#include "toolbox/layer_palette.h"
#include "toolbox/option_palette.h"
#include "toolbox/screen_menu.h"
#include "toolbox/screen_menu_actions.h"
#include "toolbox/toolbox.h"
#include "win32/grid_view.h"
#include "win32/group_tab_strip.h"
#include "win32/message_window.h"
#include "win32/tool_button_row.h"

namespace tolvane {

class ToolBoxWindow : public ToolBoxView,
                      public LayerActionsView,
                      public LayerSelectView,
                      public ScreenMenuActionsView,
                      public OptionPaletteView,
                      private MessageWindow {
 public:
  explicit ToolBoxWindow(App& app);
  ~ToolBoxWindow() override;

  using MessageWindow::Handle;
  // Loads the palettes, docks beside the CAD, shows the window without taking the focus and
  // starts reading the CAD's prompt.
  void Open();
  // Closing with the program: no question asked.
  void CloseWithProgram();
  bool IsOpen() const { return Handle() != nullptr; }
  // True while one of its actions runs (a dialog of it may be open).
  bool Busy() const { return runningActions_ > 0; }

  // Docks the window and the CAD again, and takes the font size from the settings.
  void Align();
  void ApplyFont();
  LayerPalette& Palette() { return palette_; }
  ScreenMenu& Menu() { return menu_; }
  // A page of the screen menu made current from elsewhere in the program.
  void ShowScreenMenuPage(const std::string& page);

  // ToolBoxView
  Rect Bounds() override;
  void SetBounds(const Rect& twips) override;
  void SetFontSize(double points) override;
  void DockTabs(bool left) override;
  void HideCaption() override;
  WindowHandle ReplaceOwner(WindowHandle owner) override;
  void BringToFront() override;
  void SetCommandHistory(const std::vector<std::string>& history) override;
  void FocusScreenMenu() override;
  int ScreenMenuTopRow() override;
  void SetScreenMenuTopRow(int row) override;
  int ScreenMenuRows() override;
  int ScreenMenuBottomRow() override;

  // LayerActionsView and ScreenMenuActionsView
  bool EditEntry(int row, int column) override;
  int EditMenuEntry(int row, int column) override;
  std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                     const std::string& initial) override;
  void SetPromptTimer(bool running) override;
  bool PromptTimerRunning() override;
  void ResetMenuAndOptionRows() override;
  void ResetLayerAndOptionRows() override;
  void ResizeForm() override;
  void ShowScrollButtons(bool up, bool down) override;
  void ImportCurrentLayer() override;
  void ImportAllLayers() override;

  // LayerSelectView
  int SelectLayers(std::vector<CadLayerRecord>& records) override;

  // OptionPaletteView
  void SetOptions(const std::vector<std::string>& options) override;
  void ShowOptionPane(bool shown) override;
  bool LayerPaneVisible() override;
  int CurrentRow() override;
  void SetCurrentRow(int row) override;
  void ResetLayerAndMenuRows() override;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void CreateControls();
  void CreateLayerPane(HWND toolTips);
  void CreateScreenMenuPane(HWND toolTips);
  void LayOut();
  // The tabs on the side facing the CAD, the grid beside them; the grid's right edge.
  int PlaceBesideTabs(GroupTabStrip& tabs, GridView& grid, int top, int height, int width);
  // Runs a user's action or a timer tick guarded, then repaints. The prompt timer waits while one
  // runs, as the action may show dialogs and menus whose message loops would let it in.
  void RunAction(const std::function<void()>& action);
  // The same without the repaint, for the mouse moving over the grids and the prompt ticks.
  void Guarded(const std::function<void()>& action);
  void OnPromptTick();
  void OnCommand(int id, int notification);
  // The screen menu's toolbar: its buttons, its title and the space between them.
  bool OnScreenMenuToolbar(HWND window, LPARAM screenPoint) const;
  // Pops a band of the layer palette up at the mouse and runs the tool chosen.
  void PopBand(const std::string& band);
  void OnTabRightClick(const Tool& tab);
  void PostCancel();
  void Refresh();
  void RepaintGrids();
  int Scaled(int length) const;
  void Close();
  static LRESULT CALLBACK CommandEditProcedure(HWND edit, UINT message, WPARAM wParam,
                                               LPARAM lParam, UINT_PTR, DWORD_PTR self);

  App& app_;
  LayerPalette palette_;
  ScreenMenu menu_;
  ToolBox toolBox_;
  LayerActions actions_;
  LayerImport import_;
  ScreenMenuActions menuActions_;
  // One column: row 0 a header that is not shown, then one row per option.
  GridModel optionGrid_;
  OptionPalette options_;

  // The DPI of the window's monitor, and the font size it was last given, in points.
  UINT dpi_ = kDefaultDpi;
  double points_ = 9;
  HFONT font_ = nullptr;
  HFONT boldFont_ = nullptr;
  int rowHeight_ = 18;
  bool opened_ = false;
  bool aligning_ = false;
  int alignedWidth_ = 0;
  bool tabsLeft_ = false;
  bool captionShown_ = true;
  bool optionPaneShown_ = false;
  bool promptTimerRunning_ = false;
  // Actions and ticks running, nested ones counted.
  int runningActions_ = 0;
  // The screen menu's toolbar, from its title down to its buttons' last line.
  int menuToolbarTop_ = 0;
  int menuToolbarBottom_ = 0;

  HWND caption_ = nullptr;
  std::unique_ptr<ToolButtonRow> actLayer_;
  std::unique_ptr<GroupTabStrip> tabs_;
  std::unique_ptr<GridView> flxLayer_;
  std::unique_ptr<GridView> flxOption_;
  HWND txtCommand_ = nullptr;
  HWND cmdUp_ = nullptr;
  HWND cmdDown_ = nullptr;
  HWND menuCaption_ = nullptr;
  std::unique_ptr<ToolButtonRow> actSmenu_;
  std::unique_ptr<GroupTabStrip> menuTabs_;
  std::unique_ptr<GridView> flxSmenu_;
};

}  // namespace tolvane
