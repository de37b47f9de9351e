// The layer grid as the program draws it: the three row buttons (isolate, on, off) beside the
// current group's sixteen entries, bold entries in bold, the current row highlighted. The mouse
// is reported as grid rows and columns.
#pragma once

#include <functional>

#include "base/grid_model.h"
#include "win32/message_window.h"

namespace tolvane {

struct LayerGridEvents {
  std::function<void(int row)> onHover;
  std::function<void(int row, int column, bool rightButton)> onClick;
  std::function<void()> onEscape;
};

class LayerGridView : private MessageWindow {
 public:
  LayerGridView(HWND parent, const GridModel& grid, LayerGridEvents events);

  using MessageWindow::Handle;
  void SetFonts(HFONT normal, HFONT bold, int rowHeight);
  // Every slot row of the grid at the row height.
  int Height() const;
  // The grid row and column at a point of the view: the button columns 0-2, else the shown
  // group's column; row -1 below the last row.
  void CellAt(int x, int y, int& row, int& column) const;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint();
  void PaintRow(HDC context, int row, const RECT& client);
  int ButtonWidth() const { return rowHeight_ + 2; }

  const GridModel& grid_;
  LayerGridEvents events_;
  HFONT normal_ = nullptr;
  HFONT bold_ = nullptr;
  int rowHeight_ = 18;
};

}  // namespace tolvane
