// What the user does on the screen menu: a click on a line (its command or registered file, and
// the jump to another page with the way back once the CAD is idle again), the line and page
// menus, the toolbar's tools, a file dropped on a line, and hovering.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/menu_model.h"
#include "toolbox/screen_menu.h"

namespace tolvane {

struct App;
class ToolBox;

inline constexpr char kScreenMenuClipFile[] = "Smenu.clp";

// The toolbox window as the screen-menu actions need it.
class ScreenMenuActionsView {
 public:
  virtual ~ScreenMenuActionsView() = default;
  // The entry dialog on a line, modal: 0 cancelled, 1 OK, 2 OK after a new script was made from
  // the template and opened for editing. The dialog writes the line into the grid itself.
  virtual int EditMenuEntry(int row, int column) = 0;
  // An input box; nothing when cancelled.
  virtual std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                             const std::string& initial) = 0;
  // The current rows of the layer and option grids go back to 0 when the menu's row moves.
  virtual void ResetLayerAndOptionRows() = 0;
  // The window lays itself out again.
  virtual void ResizeForm() = 0;
  // The scroll buttons in front of the menu's grid.
  virtual void ShowScrollButtons(bool up, bool down) = 0;
};

class ScreenMenuActions {
 public:
  ScreenMenuActions(App& app, ScreenMenu& menu, ToolBox& toolBox, ScreenMenuActionsView& view);

  // The bands of the menu's toolbar ("bndTool") and its two popup menus with their tools.
  void BuildBands();
  // A tool of band `band` was clicked (the toolbar, a tab, a popup item).
  void OnToolClick(const std::string& band, const Tool& tool);
  // A menu band is about to open: enabling and the group-move entries.
  void PrepareMenu(const std::string& band);

  // The mouse button went up over the grid at (row, column): the line runs, or its menu pops up.
  void OnLineClick(int row, int column, bool rightButton);
  // The right button on the toolbar, `hoveredTab` the tab under the pointer ("" = none): the page
  // menu for that page.
  void OnToolbarRightClick(const std::string& hoveredTab);
  void OnHover(int row);
  // The grid scrolled: its first and last visible rows.
  void OnScrolled(int topRow, int bottomRow);
  // A drag over the grid: the current row follows the mouse.
  void OnDragOver(int row);
  // Files dropped on the grid; only a single file is taken, onto the current row.
  void OnFileDrop(const std::vector<std::string>& paths);

  // The way back after a jump, driven by the prompt timer: true while a return is armed, and one
  // successful reading of the CAD's prompt line.
  bool ReturnArmed() const;
  void ReturnStep(const std::string& line);

 private:
  void Dispatch(const std::string& band, const Tool& tool);
  void PopUp(const std::string& band);
  int ShownColumn() const;
  std::string ClipFilePath() const;
  void RemoveRegisteredFile(int row, int column);
  void ClearLine(int row, int column);
  void SaveAndLayOut();
  // Every line of every page, its fields changed in place and stored again when they changed.
  void ForEachLine(const std::function<void(MenuCellFields&)>& change);

  void RunLine(int row, int column);
  void RunToolbarTool(const std::string& name);
  // Each works on the line or page noted when the tool was clicked.
  void CutOrCopy(int row, int column, bool cut);
  void Paste(int row, int column);
  void EditEntry(int row, int column);
  void EditRegisteredFile(int row, int column);
  void ExpandEmbeddedScript(int row, int column);
  void InsertLine(int row, int column);
  void DeleteLine(int row, int column);
  void EditGroupName(int column);
  void DeleteGroup(int column);
  void InsertGroup(int column, bool after);
  void MoveGroup(int column, const std::string& before);
  void RegisterDroppedFile(const std::string& path, int row, int column);

  App& app_;
  ScreenMenu& menu_;
  ToolBox& toolBox_;
  ScreenMenuActionsView& view_;
  // Whether the action just run hands the focus back to the CAD at its end.
  bool activateAfter_ = true;
};

}  // namespace tolvane
