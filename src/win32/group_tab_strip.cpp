#include "win32/group_tab_strip.h"

#include <windowsx.h>

#include <algorithm>

#include "win32/wide_text.h"

namespace tolvane {
namespace {

constexpr int kPadding = 10;
constexpr int kMinimumWidth = 36;
constexpr int kMaximumWidth = 96;

}  // namespace

GroupTabStrip::GroupTabStrip(HWND parent, const Band& tabs, GroupTabEvents events)
    : tabs_(tabs), events_(std::move(events)) {
  Create(L"Tolvane.bndTab", L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, parent);
}

void GroupTabStrip::SetFont(HFONT font, int tabHeight) {
  font_ = font;
  tabHeight_ = tabHeight;
  InvalidateRect(Handle(), nullptr, TRUE);
}

int GroupTabStrip::PreferredWidth() {
  HDC context = GetDC(Handle());
  HGDIOBJ oldFont = SelectObject(context, font_);
  int widest = 0;
  for (const Tool& tab : tabs_.Tools()) {
    std::wstring caption = Utf8ToWide(tab.caption);
    SIZE size = {};
    GetTextExtentPoint32W(context, caption.c_str(), static_cast<int>(caption.size()), &size);
    widest = std::max(widest, static_cast<int>(size.cx));
  }
  SelectObject(context, oldFont);
  ReleaseDC(Handle(), context);
  return std::clamp(widest + kPadding, kMinimumWidth, kMaximumWidth);
}

const Tool* GroupTabStrip::TabAt(int y) const {
  const std::vector<Tool>& tools = tabs_.Tools();
  int index = y / tabHeight_;
  return y >= 0 && index < static_cast<int>(tools.size()) ? &tools[index] : nullptr;
}

void GroupTabStrip::Paint() {
  PAINTSTRUCT paint;
  HDC context = BeginPaint(Handle(), &paint);
  RECT client = {};
  GetClientRect(Handle(), &client);
  FillRect(context, &client, GetSysColorBrush(COLOR_BTNFACE));
  HGDIOBJ oldFont = SelectObject(context, font_);
  SetBkMode(context, TRANSPARENT);
  int top = 0;
  for (const Tool& tab : tabs_.Tools()) {
    RECT rect = {0, top, client.right, top + tabHeight_};
    if (tab.checked) FillRect(context, &rect, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
    DrawEdge(context, &rect, tab.checked ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    RECT text = {rect.left + 3, rect.top, rect.right - 3, rect.bottom};
    std::wstring caption = Utf8ToWide(tab.caption);
    SetTextColor(context, GetSysColor(COLOR_BTNTEXT));
    DrawTextW(context, caption.c_str(), -1, &text,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    top += tabHeight_;
  }
  SelectObject(context, oldFont);
  EndPaint(Handle(), &paint);
}

LRESULT GroupTabStrip::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      // The right button is taken here, so no context menu of the window's own shows.
      if (const Tool* tab = TabAt(GET_Y_LPARAM(lParam))) {
        Tool clicked = *tab;
        (message == WM_LBUTTONUP ? events_.onClick : events_.onRightClick)(clicked);
      }
      InvalidateRect(Handle(), nullptr, TRUE);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) events_.onEscape();
      return 0;
    default:
      return MessageWindow::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace tolvane
