// A toolbox window that records what the toolbox's behaviour asks of it.
#pragma once

#include <string>
#include <vector>

#include "toolbox/toolbox.h"

namespace tolvane::testing {

class RecordingToolBoxView : public ToolBoxView {
 public:
  // Starts as 200 by 600 pixels, held in twips at 15 per pixel.
  Rect bounds{0, 0, 200 * 15, 600 * 15};
  double fontSize = 0;
  bool tabsLeft = false;
  // The owner before any replacement, which Close is expected to give back.
  WindowHandle owner = 0x55;
  std::vector<std::string> history;
  int topRow = 1;
  int rows = 49;
  int visibleRows = 20;
  std::vector<int> topRows;
  int broughtToFront = 0;

  Rect Bounds() override { return bounds; }
  void SetBounds(const Rect& twips) override { bounds = twips; }
  void SetFontSize(double points) override { fontSize = points; }
  void DockTabs(bool left) override { tabsLeft = left; }
  void HideCaption() override {}
  WindowHandle ReplaceOwner(WindowHandle newOwner) override {
    WindowHandle old = owner;
    owner = newOwner;
    return old;
  }
  void BringToFront() override { ++broughtToFront; }
  void SetCommandHistory(const std::vector<std::string>& list) override { history = list; }
  void FocusScreenMenu() override {}
  int ScreenMenuTopRow() override { return topRow; }
  // Each call is also logged in topRows, so a test sees every step and not only the final row.
  void SetScreenMenuTopRow(int row) override {
    topRow = row;
    topRows.push_back(row);
  }
  int ScreenMenuRows() override { return rows; }
  // With the defaults, top row 1 shows rows 1 to 20 of 49.
  int ScreenMenuBottomRow() override { return topRow + visibleRows - 1; }
};

}  // namespace tolvane::testing
