/*
 * Draws a dead zone as an ellipse of a set pixel size, centred in a white child window, with a
 * small cross at its centre. SetCircle stores the size and repaints only when it changed.
 * WM_ENABLE repaints so the outline switches between the window-text and grey-text system colours.
 * WM_ERASEBKGND is swallowed because Paint fills the whole client area itself.
 */
#include "win32/dead_zone_preview.h"

#include "win32/window_dpi.h"

namespace tolvane {

DeadZonePreview::DeadZonePreview(HWND parent) {
  Create(L"Tolvane.DeadZonePreview", L"", WS_CHILD | WS_VISIBLE, WS_EX_CLIENTEDGE, 0, 0, parent);
}

void DeadZonePreview::SetCircle(int width, int height) {
  if (width == circleWidth_ && height == circleHeight_) return;
  circleWidth_ = width;
  circleHeight_ = height;
  InvalidateRect(Handle(), nullptr, TRUE);
}

LRESULT DeadZonePreview::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ENABLE:
      InvalidateRect(Handle(), nullptr, TRUE);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    default:
      return MessageWindow::HandleMessage(message, wParam, lParam);
  }
}

// The circle in black, grey while its frame is disabled, with a cross where the mouse would be.
void DeadZonePreview::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(Handle(), &paint);
  RECT client = {};
  GetClientRect(Handle(), &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  int colour = IsWindowEnabled(Handle()) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT;
  HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(colour));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  int centreX = client.right / 2;
  int centreY = client.bottom / 2;
  // The left and top halve the size and the right and bottom add the whole size back, so an odd
  // size keeps its full pixel count: width 7 at centre 50 runs from 47 to 54.
  Ellipse(dc, centreX - circleWidth_ / 2, centreY - circleHeight_ / 2,
          centreX - circleWidth_ / 2 + circleWidth_, centreY - circleHeight_ / 2 + circleHeight_);
  int cross = ScaleToDpi(3, WindowDpi(Handle()));
  MoveToEx(dc, centreX - cross, centreY, nullptr);
  // LineTo stops one pixel short of its end point, so the +1 makes each arm reach centre plus
  // cross and both sides come out the same length.
  LineTo(dc, centreX + cross + 1, centreY);
  MoveToEx(dc, centreX, centreY - cross, nullptr);
  LineTo(dc, centreX, centreY + cross + 1);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  EndPaint(Handle(), &paint);
}

}  // namespace tolvane
