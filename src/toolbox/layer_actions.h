// What the user does on the layer palette: the tools of its toolbar and menus, a click on an
// entry (make the layer current, or move the pre-selected objects onto it), and hovering.
#pragma once

#include <optional>
#include <string>

#include "base/menu_model.h"

namespace tolvane {

struct App;
class LayerPalette;

// The toolbox window as the layer actions need it.
class LayerActionsView {
 public:
  virtual ~LayerActionsView() = default;
  // The layer edit dialog on a slot, modal; true when it ended with OK.
  virtual bool EditEntry(int row, int column) = 0;
  // An input box; nothing when cancelled.
  virtual std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                             const std::string& initial) = 0;
  // The option palette's prompt timer, stopped while the palette talks to the CAD.
  virtual void SetPromptTimer(bool running) = 0;
  virtual bool PromptTimerRunning() = 0;
  // The current rows of the screen menu and option grids go back to 0 when the layer row moves.
  virtual void ResetMenuAndOptionRows() = 0;
  // The window lays itself out again.
  virtual void ResizeForm() = 0;
  // The layer import, started from the entry menu.
  virtual void ImportCurrentLayer() = 0;
  virtual void ImportAllLayers() = 0;
};

class LayerActions {
 public:
  LayerActions(App& app, LayerPalette& palette, LayerActionsView& view);

  // The bands of the palette's toolbar and menus with their tools.
  void BuildBands();
  // A tool of band `band` was clicked.
  void OnToolClick(const std::string& band, const Tool& tool);
  // A menu band is about to open: enabling and the group-move entries.
  void PrepareMenu(const std::string& band);
  // The mouse button went up over the grid at (row, column).
  void OnGridClick(int row, int column, bool rightButton);
  void OnHover(int row);

  bool Busy() const { return busy_; }
  bool ClipboardFilled() const { return clipboardFilled_; }

 private:
  void Dispatch(const std::string& band, const Tool& tool);
  void ClearSlot(int row, int column);

  // Each works on the slot or group noted when the tool was clicked.
  void TurnGroupOn(int column);
  void TurnGroupOff(int column);
  void SelectLayerObjects(int row, int column);
  void OpenLayerDialog();
  void CutOrCopy(int row, int column, bool cut);
  void Paste(int row, int column);
  void InsertRow(int row, int column);
  void DeleteRow(int row, int column);
  void EditGroupName(int column);
  void DeleteGroup(int column);
  void InsertGroup(int column, bool after);
  void EditEntry(int row, int column);

  void ClickEntry(int row, int column);
  void MakeCurrentOrMove(const std::string& name, const std::string& properties);

  App& app_;
  LayerPalette& palette_;
  LayerActionsView& view_;
  bool busy_ = false;
  bool clipboardFilled_ = false;
  std::string clipboardName_;
  std::string clipboardProperties_;
};

}  // namespace tolvane
