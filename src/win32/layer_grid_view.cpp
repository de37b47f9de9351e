/*
 * Draws the layer rows of a GridModel it only reads, and turns mouse and key input into row and
 * column events for its owner. Each visible row, grid rows 1 up to Rows()-1, is rowHeight_ high.
 * It holds fixed button columns and then the cell of the grid's current column, highlighted on the
 * current row. Paint builds the picture in a memory bitmap and copies it at once. The mouse
 * handlers invalidate the view after reporting to LayerGridEvents, so a change the owner makes
 * shows on the next paint.
 */
#include "win32/layer_grid_view.h"

#include <windowsx.h>

#include "toolbox/layer_palette.h"
#include "win32/wide_text.h"

namespace tolvane {
namespace {

constexpr int kButtonColumns = kFirstGroupColumn;

}  // namespace

LayerGridView::LayerGridView(HWND parent, const GridModel& grid, LayerGridEvents events)
    : grid_(grid), events_(std::move(events)) {
  Create(L"Tolvane.flxLayer", L"", WS_CHILD | WS_VISIBLE, WS_EX_CLIENTEDGE, 0, 0, parent);
}

void LayerGridView::SetFonts(HFONT normal, HFONT bold, int rowHeight) {
  normal_ = normal;
  bold_ = bold;
  rowHeight_ = rowHeight;
  InvalidateRect(Handle(), nullptr, FALSE);
}

// Row 0 is not shown: 17 grid rows at 18 pixels give 16 * 18 = 288.
int LayerGridView::Height() const { return (grid_.Rows() - 1) * rowHeight_; }

void LayerGridView::CellAt(int x, int y, int& row, int& column) const {
  // Row 0 holds the group names and is never shown.
  row = y < 0 || y >= Height() ? -1 : 1 + y / rowHeight_;
  // With rows 18 high the buttons are 20 wide, so x 45 is column 2 and y 40 is row 1 + 40/18 = 3;
  // any x past the buttons gives the current column.
  column = x < kButtonColumns * ButtonWidth() ? x / ButtonWidth() : grid_.Column();
}

void LayerGridView::PaintRow(HDC context, int row, const RECT& client) {
  int top = (row - 1) * rowHeight_;
  for (int column = 0; column < kButtonColumns; ++column) {
    RECT button = {column * ButtonWidth(), top, (column + 1) * ButtonWidth(), top + rowHeight_};
    FillRect(context, &button, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(context, &button, EDGE_RAISED, BF_RECT);
    SelectObject(context, normal_);
    SetTextColor(context, GetSysColor(COLOR_BTNTEXT));
    // Every row's buttons carry the marks of the header row.
    std::wstring mark = Utf8ToWide(grid_.Text(0, column));
    DrawTextW(context, mark.c_str(), -1, &button, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  RECT entry = {kButtonColumns * ButtonWidth(), top, client.right, top + rowHeight_};
  bool current = row == grid_.Row();
  FillRect(context, &entry, GetSysColorBrush(current ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  RECT line = {entry.left, entry.bottom - 1, entry.right, entry.bottom};
  FillRect(context, &line, GetSysColorBrush(COLOR_BTNFACE));
  const GridCell& cell = grid_.Cell(row, grid_.Column());
  SelectObject(context, cell.bold ? bold_ : normal_);
  SetTextColor(context, GetSysColor(current ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  RECT text = {entry.left + 3, entry.top, entry.right - 2, entry.bottom};
  std::wstring name = Utf8ToWide(cell.text);
  DrawTextW(context, name.c_str(), -1, &text,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
}

void LayerGridView::Paint() {
  PAINTSTRUCT paint;
  HDC target = BeginPaint(Handle(), &paint);
  RECT client = {};
  GetClientRect(Handle(), &client);
  // Drawn off screen first, so following the mouse does not flicker.
  HDC context = CreateCompatibleDC(target);
  HBITMAP bitmap = CreateCompatibleBitmap(target, client.right, client.bottom);
  HGDIOBJ oldBitmap = SelectObject(context, bitmap);
  HGDIOBJ oldFont = SelectObject(context, normal_);
  FillRect(context, &client, GetSysColorBrush(COLOR_WINDOW));
  SetBkMode(context, TRANSPARENT);
  // While a button column is current, only the background is drawn.
  if (grid_.Column() >= kButtonColumns) {
    for (int row = 1; row < grid_.Rows(); ++row) PaintRow(context, row, client);
  }
  BitBlt(target, 0, 0, client.right, client.bottom, context, 0, 0, SRCCOPY);
  // The original objects go back into the context before the bitmap and context are deleted, since
  // GDI will not delete a bitmap that is still selected.
  SelectObject(context, oldFont);
  SelectObject(context, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(context);
  EndPaint(Handle(), &paint);
}

LRESULT LayerGridView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  int row = -1;
  int column = -1;
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      // Paint covers the whole client area, so the system's erase is skipped.
      return 1;
    case WM_MOUSEMOVE:
      CellAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), row, column);
      // Compared with the grid's current row, not with a row the view remembers.
      if (row >= 0 && row != grid_.Row()) {
        events_.onHover(row);
        InvalidateRect(Handle(), nullptr, FALSE);
      }
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      CellAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), row, column);
      // Row -1, below the last row, reports nothing, but the view still repaints.
      if (row >= 0) events_.onClick(row, column, message == WM_RBUTTONUP);
      InvalidateRect(Handle(), nullptr, FALSE);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) events_.onEscape();
      return 0;
    default:
      return MessageWindow::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace tolvane
