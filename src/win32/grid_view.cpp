/*
 * Draws one column of a GridModel as rows of text beside optional button columns, and turns mouse,
 * wheel, key and drop messages into GridViewEvents calls with grid rows and columns. The model is
 * held by reference and read at every paint, so the owner changes it and the view only repaints.
 * The current row, the current column and the top row all come from the model. FirstRow clamps the
 * model's top row to a range that fills the view, and painting and hit testing count rows from it.
 * Measuring and painting use the fonts and row height last given to SetFonts.
 */
#include "win32/grid_view.h"

#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>

#include "win32/dropped_files.h"
#include "win32/mouse_wheel.h"
#include "win32/wide_text.h"

namespace tolvane {
namespace {

// A line's text stands this far from its left and right ends (pixels at 96 DPI).
constexpr int kTextLeft = 3;
constexpr int kTextRight = 2;

// Width in pixels of the text in the font now selected into `context`, measured on its UTF-16
// form.
int TextWidth(HDC context, const std::string& text) {
  std::wstring wide = Utf8ToWide(text);
  SIZE size = {};
  GetTextExtentPoint32W(context, wide.c_str(), static_cast<int>(wide.size()), &size);
  return size.cx;
}

}  // namespace

GridView::GridView(HWND parent, const wchar_t* className, const GridModel& grid,
                   int buttonColumns, GridViewEvents events)
    : grid_(grid), buttonColumns_(buttonColumns), events_(std::move(events)) {
  // Clipped, so the buttons standing in front of it are not painted over.
  Create(className, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, WS_EX_CLIENTEDGE, 0, 0, parent);
  if (events_.onDrop) DragAcceptFiles(Handle(), TRUE);
}

void GridView::SetFonts(HFONT normal, HFONT bold, int rowHeight, UINT dpi) {
  normal_ = normal;
  bold_ = bold;
  rowHeight_ = rowHeight;
  dpi_ = dpi;
  InvalidateRect(Handle(), nullptr, FALSE);
}

// Row 0 is never shown, so a grid of 5 rows is 4 rows high: at the default 18 pixels, 72.
int GridView::Height() const { return (grid_.Rows() - 1) * rowHeight_; }

int GridView::VisibleRows() const {
  RECT client = {};
  GetClientRect(Handle(), &client);
  // Whole rows only, and at least one even when the view is shorter than a row: 100 pixels at 18
  // per row gives 5.
  return std::max(1, static_cast<int>(client.bottom) / rowHeight_);
}

// With 20 rows (1 to 19 shown) and 5 visible, the last top row is 15, which shows rows 15 to 19; a
// grid that fits leaves it at 1.
int GridView::LastTopRow() const { return std::max(1, grid_.Rows() - VisibleRows()); }

int GridView::FirstRow() const { return std::clamp(grid_.TopRow(), 1, LastTopRow()); }

int GridView::LastRow() const {
  // Cut at the grid's end, so a short grid never reports rows past it.
  return std::min(grid_.Rows() - 1, FirstRow() + VisibleRows() - 1);
}

// Measures every non-empty cell from row 1 on, in the columns from `firstColumn` on, each in its
// own bold or normal font.
int GridView::WidestText(int firstColumn) {
  HDC context = GetDC(Handle());
  HGDIOBJ oldFont = SelectObject(context, normal_);
  int widest = 0;
  for (int column = firstColumn; column < grid_.Columns(); ++column) {
    for (int row = 1; row < grid_.Rows(); ++row) {
      const GridCell& cell = grid_.Cell(row, column);
      if (cell.text.empty()) continue;
      SelectObject(context, cell.bold ? bold_ : normal_);
      widest = std::max(widest, TextWidth(context, cell.text));
    }
  }
  SelectObject(context, oldFont);
  ReleaseDC(Handle(), context);
  return widest;
}

int GridView::PreferredWidth(int firstColumn, int minimumText) {
  int text = std::max(minimumText, WidestText(firstColumn));
  // The client width is the button columns, the scaled text margins and the text;
  // AdjustWindowRectEx then adds the border the window's styles give it, the client edge included.
  RECT frame = {0, 0,
                buttonColumns_ * ButtonWidth() + ScaleToDpi(kTextLeft + kTextRight, dpi_) + text,
                0};
  AdjustWindowRectEx(&frame, GetWindowLongW(Handle(), GWL_STYLE), FALSE,
                     GetWindowLongW(Handle(), GWL_EXSTYLE));
  return frame.right - frame.left;
}

void GridView::CellAt(int x, int y, int& row, int& column) const {
  // Points above the view give -1; otherwise rows count down from FirstRow, so y 40 at 18 pixels
  // with first row 3 is row 5.
  row = y < 0 ? -1 : FirstRow() + y / rowHeight_;
  if (row >= grid_.Rows()) row = -1;
  // Past the button columns the whole width stands for the current column, the only one drawn.
  column = x < buttonColumns_ * ButtonWidth() ? x / ButtonWidth() : grid_.Column();
}

void GridView::PaintRow(HDC context, int row, int top, const RECT& client) {
  for (int column = 0; column < buttonColumns_; ++column) {
    RECT button = {column * ButtonWidth(), top, (column + 1) * ButtonWidth(), top + rowHeight_};
    FillRect(context, &button, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(context, &button, EDGE_RAISED, BF_RECT);
    SelectObject(context, normal_);
    SetTextColor(context, GetSysColor(COLOR_BTNTEXT));
    // Every row's buttons carry the marks of the header row.
    std::wstring mark = Utf8ToWide(grid_.Text(0, column));
    DrawTextW(context, mark.c_str(), -1, &button, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  RECT entry = {buttonColumns_ * ButtonWidth(), top, client.right, top + rowHeight_};
  bool current = row == grid_.Row();
  FillRect(context, &entry, GetSysColorBrush(current ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  // A one-pixel line in the button-face colour along each row's bottom separates the rows.
  RECT line = {entry.left, entry.bottom - 1, entry.right, entry.bottom};
  FillRect(context, &line, GetSysColorBrush(COLOR_BTNFACE));
  const GridCell& cell = grid_.Cell(row, grid_.Column());
  SelectObject(context, cell.bold ? bold_ : normal_);
  SetTextColor(context, GetSysColor(current ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  RECT text = {entry.left + ScaleToDpi(kTextLeft, dpi_), entry.top,
               entry.right - ScaleToDpi(kTextRight, dpi_), entry.bottom};
  std::wstring name = Utf8ToWide(cell.text);
  DrawTextW(context, name.c_str(), -1, &text,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
}

void GridView::PaintTo(HDC context) {
  RECT client = {};
  GetClientRect(Handle(), &client);
  HGDIOBJ oldFont = SelectObject(context, normal_);
  FillRect(context, &client, GetSysColorBrush(COLOR_WINDOW));
  SetBkMode(context, TRANSPARENT);
  // When the current column is itself a button column, only the background is drawn.
  if (grid_.Column() >= buttonColumns_) {
    for (int row = FirstRow(), top = 0; row < grid_.Rows() && top < client.bottom;
         ++row, top += rowHeight_) {
      PaintRow(context, row, top, client);
    }
  }
  SelectObject(context, oldFont);
}

void GridView::Paint() {
  PAINTSTRUCT paint;
  HDC target = BeginPaint(Handle(), &paint);
  RECT client = {};
  GetClientRect(Handle(), &client);
  // Drawn off screen first, so following the mouse does not flicker.
  HDC context = CreateCompatibleDC(target);
  HBITMAP bitmap = CreateCompatibleBitmap(target, client.right, client.bottom);
  HGDIOBJ oldBitmap = SelectObject(context, bitmap);
  PaintTo(context);
  BitBlt(target, 0, 0, client.right, client.bottom, context, 0, 0, SRCCOPY);
  SelectObject(context, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(context);
  EndPaint(Handle(), &paint);
}

void GridView::OnWheel(int delta) {
  // WheelLines is given wheelRest_ by reference and the visible row count; a turn that yields no
  // rows sends no event.
  int rows = WheelLines(wheelRest_, delta, VisibleRows());
  if (rows != 0) events_.onWheel(rows);
}

void GridView::OnDrop(HDROP drop) {
  POINT point = {};
  // The drop point comes in client coordinates and is read before DragFinish frees the handle.
  DragQueryPoint(drop, &point);
  std::vector<std::string> paths = DroppedPaths(drop);
  // Released before the drop is acted on, which may show dialogs for a while.
  DragFinish(drop);
  int row = -1;
  int column = -1;
  // The column is worked out but only the row is reported.
  CellAt(point.x, point.y, row, column);
  events_.onDrop(row, paths);
}

LRESULT GridView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  int row = -1;
  int column = -1;
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_PRINTCLIENT:
      // Draws straight into the given context, without the off-screen bitmap.
      PaintTo(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(normal_);
    case WM_MOUSEMOVE:
      CellAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), row, column);
      // Hover is reported only on reaching a different row inside the rows; the repaint then shows
      // whatever row the model has as current.
      if (row >= 0 && row != grid_.Row()) {
        events_.onHover(row);
        InvalidateRect(Handle(), nullptr, FALSE);
      }
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      CellAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), row, column);
      // A release outside the rows reports nothing but still repaints.
      if (row >= 0) events_.onClick(row, column, message == WM_RBUTTONUP);
      InvalidateRect(Handle(), nullptr, FALSE);
      return 0;
    case WM_MOUSEWHEEL:
      // Without an onWheel handler the wheel goes on to the base class.
      if (!events_.onWheel) break;
      OnWheel(GET_WHEEL_DELTA_WPARAM(wParam));
      return 0;
    case WM_DROPFILES:
      if (!events_.onDrop) break;
      OnDrop(reinterpret_cast<HDROP>(wParam));
      return 0;
    case WM_KEYDOWN:
      // Every key press is consumed; only Escape reaches a handler.
      if (wParam == VK_ESCAPE) events_.onEscape();
      return 0;
    default:
      break;
  }
  return MessageWindow::HandleMessage(message, wParam, lParam);
}

}  // namespace tolvane
