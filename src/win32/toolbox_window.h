// frmToolBox: the tall tool window docked beside the CAD. At the top the layer palette (its
// tools, its title for the first seconds, the group tabs on the side facing the CAD and the grid);
// below it the screen-menu pane with the command box and the scroll buttons.
#pragma once

#include <memory>
#include <vector>

#include "toolbox/layer_actions.h"
#include "toolbox/layer_import.h"
#include "toolbox/layer_palette.h"
#include "toolbox/toolbox.h"
#include "win32/group_tab_strip.h"
#include "win32/layer_grid_view.h"
#include "win32/message_window.h"

namespace tolvane {

class ToolBoxWindow : public ToolBoxView,
                      public LayerActionsView,
                      public LayerSelectView,
                      private MessageWindow {
 public:
  explicit ToolBoxWindow(App& app);
  ~ToolBoxWindow() override;

  using MessageWindow::Handle;
  // Loads the palette, docks beside the CAD and shows the window without taking the focus.
  void Open();
  // Closing with the program: no question asked.
  void CloseWithProgram();
  bool IsOpen() const { return Handle() != nullptr; }

  // Docks the window and the CAD again, and takes the font size from the settings.
  void Align();
  void ApplyFont();
  LayerPalette& Palette() { return palette_; }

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

  // LayerActionsView
  bool EditEntry(int row, int column) override;
  std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                     const std::string& initial) override;
  void SetPromptTimer(bool running) override;
  bool PromptTimerRunning() override;
  void ResetMenuAndOptionRows() override;
  void ResizeForm() override;
  void ImportCurrentLayer() override;
  void ImportAllLayers() override;

  // LayerSelectView
  int SelectLayers(std::vector<CadLayerRecord>& records) override;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void CreateControls();
  void CreateToolButtons();
  void LayOut();
  int ToolRow(int top);
  void OnCommand(int id, int notification);
  // Pops a band of the palette up at the mouse and runs the tool chosen.
  void PopBand(const std::string& band);
  void OnTabRightClick(const Tool& tab);
  void PostCancel();
  void Refresh();
  void Close();
  static LRESULT CALLBACK CommandEditProcedure(HWND edit, UINT message, WPARAM wParam,
                                               LPARAM lParam, UINT_PTR, DWORD_PTR self);

  App& app_;
  LayerPalette palette_;
  ToolBox toolBox_;
  LayerActions actions_;
  LayerImport import_;

  HFONT font_ = nullptr;
  HFONT boldFont_ = nullptr;
  int rowHeight_ = 18;
  bool opened_ = false;
  bool aligning_ = false;
  int alignedWidth_ = 0;
  bool tabsLeft_ = false;
  bool captionShown_ = true;
  // The option palette's prompt reading is not built yet: only whether it should run is kept.
  bool promptTimerRunning_ = true;
  int screenMenuTopRow_ = 1;

  HWND caption_ = nullptr;
  HWND toolTips_ = nullptr;
  // One button per tool of "bndTool"; a tool that opens a band has its drop-down arrow beside.
  std::vector<HWND> toolButtons_;
  std::vector<HWND> arrowButtons_;
  std::unique_ptr<GroupTabStrip> tabs_;
  std::unique_ptr<LayerGridView> grid_;
  HWND command_ = nullptr;
  HWND up_ = nullptr;
  HWND down_ = nullptr;
  HWND screenMenu_ = nullptr;
};

}  // namespace tolvane
