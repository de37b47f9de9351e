// The toolbox window's own behaviour: docked at the edge of the work area beside the CAD, whose
// window fills the rest; its font; the caption that hides itself; the command box with its
// history; and the smooth scroll of the screen-menu grid.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace tolvane {

struct App;

class ToolBoxView {
 public:
  virtual ~ToolBoxView() = default;
  // The window's place and size in twips.
  virtual Rect Bounds() = 0;
  virtual void SetBounds(const Rect& twips) = 0;
  virtual void SetFontSize(double points) = 0;
  // The group tabs on the left (the CAD lies left of a right-aligned toolbox) or the right.
  virtual void DockTabs(bool left) = 0;
  virtual void HideCaption() = 0;
  // The owner the window had; the new owner is set.
  virtual WindowHandle ReplaceOwner(WindowHandle owner) = 0;
  // The window in front of the others, for a dialog of its own.
  virtual void BringToFront() = 0;
  virtual void SetCommandHistory(const std::vector<std::string>& history) = 0;
  virtual void FocusScreenMenu() = 0;
  // The screen-menu grid: its first visible row, and the row count and last visible row.
  virtual int ScreenMenuTopRow() = 0;
  virtual void SetScreenMenuTopRow(int row) = 0;
  virtual int ScreenMenuRows() = 0;
  virtual int ScreenMenuBottomRow() = 0;
};

class ToolBox {
 public:
  ToolBox(App& app, ToolBoxView& view) : app_(app), view_(view) {}

  // The window was created: docking, font, owner, focus back to the CAD.
  void Create();
  // The title bar's close box: true when the user confirmed and the window may close.
  bool ConfirmUserClose();
  // The window closes, by the user or with the program.
  void Close();

  // For its own dialogs the window leaves the CAD for the owner it was created with and comes to
  // the front; afterwards the CAD owns it again.
  void DetachFromCad();
  void AttachToCad();

  void AlignmentWindow();
  void SetFont();
  // The font size for the setting (0 = by the screen's height in pixels).
  static double FontSizeFor(int setting, int screenHeight);

  // Enter in the command box, and a command chosen from its list.
  void OnCommandEntered(const std::string& command);
  void OnCommandChosen(const std::string& command);
  void ScrollUp();
  void ScrollDown();

  const std::vector<std::string>& CommandHistory() const { return history_; }

 private:
  void PostFromCommandBox(const std::string& command);

  App& app_;
  ToolBoxView& view_;
  WindowHandle previousOwner_ = 0;
  std::vector<std::string> history_;
};

}  // namespace tolvane
