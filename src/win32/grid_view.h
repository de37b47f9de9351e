// A palette's grid as the program draws it: the current column's rows from the first visible row
// down (row 0 holds the group names or nothing and is never shown), bold cells in bold, the
// current row highlighted; the leading button columns, if any, beside them carry the marks of the
// header row. The mouse is reported as grid rows and columns.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/grid_model.h"
#include "win32/message_window.h"
#include "win32/window_dpi.h"

namespace tolvane {

struct GridViewEvents {
  std::function<void(int row)> onHover;
  std::function<void(int row, int column, bool rightButton)> onClick;
  std::function<void()> onEscape;
  // Optional. The wheel turned by so many rows (down positive).
  std::function<void(int rows)> onWheel = nullptr;
  // Optional; the view takes dropped files only when it is set. The row under the drop point
  // (-1 outside the rows) and the files' paths.
  std::function<void(int row, const std::vector<std::string>& paths)> onDrop = nullptr;
};

class GridView : private MessageWindow {
 public:
  // `className` names the grid for the window tree; `buttonColumns` leading columns are drawn as
  // buttons.
  GridView(HWND parent, const wchar_t* className, const GridModel& grid, int buttonColumns,
           GridViewEvents events);

  using MessageWindow::Handle;
  // The fonts and the row height, and the DPI the grid's spacing follows.
  void SetFonts(HFONT normal, HFONT bold, int rowHeight, UINT dpi);
  // Every row but row 0 at the row height.
  int Height() const;
  // The first and last rows in full view, and the first row that still fills the view down to
  // the last row.
  int FirstRow() const;
  int LastRow() const;
  int LastTopRow() const;
  // Wide enough to show the widest text of the columns from `firstColumn` on whole, each in its
  // own font, and at least `minimumText` pixels of text, beside the button columns; the edge
  // included.
  int PreferredWidth(int firstColumn, int minimumText = 0);
  // The grid row and column at a point of the view: a button column, else the current column;
  // row -1 outside the rows.
  void CellAt(int x, int y, int& row, int& column) const;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint();
  void PaintTo(HDC context);
  void PaintRow(HDC context, int row, int top, const RECT& client);
  void OnWheel(int delta);
  void OnDrop(HDROP drop);
  int VisibleRows() const;
  int ButtonWidth() const { return rowHeight_ + ScaleToDpi(2, dpi_); }
  int WidestText(int firstColumn);

  const GridModel& grid_;
  int buttonColumns_;
  GridViewEvents events_;
  HFONT normal_ = nullptr;
  HFONT bold_ = nullptr;
  int rowHeight_ = 18;
  UINT dpi_ = kDefaultDpi;
  // What the wheel turned short of a whole notch.
  int wheelRest_ = 0;
};

}  // namespace tolvane
