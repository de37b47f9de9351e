/*
 * Draws a vertical strip of tabs from a Band's tools, one tab per tool, with scroll arrows at the
 * top and bottom when the tabs are taller than the strip. Left and right clicks on a tab are
 * reported through GroupTabEvents. firstTab_ is the first tab shown. ScrollTo clamps it between 0
 * and LastFirstTab, and FollowPressedTab scrolls the checked tab into view whenever it changes,
 * before painting, hit testing and wheel scrolling. A held arrow captures the mouse and scrolls
 * once at once, again after a pause, then on a faster timer until the button is released or the
 * capture is lost.
 */
#include "win32/group_tab_strip.h"

#include <windowsx.h>

#include <algorithm>

#include "win32/mouse_wheel.h"
#include "win32/wide_text.h"

namespace tolvane {
namespace {

// Pixels at 96 DPI.
constexpr int kPadding = 10;
constexpr int kMinimumWidth = 36;
constexpr int kMaximumWidth = 96;
constexpr int kMinimumArrowHeight = 12;
constexpr int kTextInset = 3;
// A held arrow scrolls on after a pause, as a scroll bar's arrow does.
constexpr UINT_PTR kRepeatTimer = 1;
// The first repeat waits kRepeatDelay milliseconds; each later tick comes kRepeatInterval
// milliseconds after the last.
constexpr UINT kRepeatDelay = 400;
constexpr UINT kRepeatInterval = 60;

int ClientHeight(HWND window) {
  RECT client = {};
  GetClientRect(window, &client);
  return client.bottom;
}

}  // namespace

GroupTabStrip::GroupTabStrip(HWND parent, const Band& tabs, GroupTabEvents events)
    : tabs_(tabs), events_(std::move(events)) {
  Create(L"Tolvane.bndTab", L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, parent);
}

void GroupTabStrip::SetFont(HFONT font, int tabHeight, UINT dpi) {
  font_ = font;
  tabHeight_ = tabHeight;
  dpi_ = dpi;
  followedIndex_ = kNoTab;  // the pressed tab into view again at the new height
  InvalidateRect(Handle(), nullptr, FALSE);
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
  // The widest caption plus padding, kept between the scaled bounds: at 96 DPI a 50-pixel caption
  // gives 60, and a 100-pixel one is held to 96.
  return std::clamp(widest + Scaled(kPadding), Scaled(kMinimumWidth), Scaled(kMaximumWidth));
}

bool GroupTabStrip::Overflows() const {
  // The tabs overflow when their full height exceeds the client height: 8 tabs of 20 pixels
  // overflow a 150-pixel strip.
  return static_cast<int>(tabs_.Tools().size()) * tabHeight_ > ClientHeight(Handle());
}

int GroupTabStrip::ArrowHeight() const {
  // At least the scaled minimum, else three quarters of a tab: a 20-pixel tab at 96 DPI gives 15.
  return std::max(Scaled(kMinimumArrowHeight), tabHeight_ * 3 / 4);
}

int GroupTabStrip::Scaled(int length) const { return ScaleToDpi(length, dpi_); }

int GroupTabStrip::TabsTop() const { return Overflows() ? ArrowHeight() : 0; }

int GroupTabStrip::WholeTabs() const {
  int count = static_cast<int>(tabs_.Tools().size());
  if (!Overflows()) return count;
  // The room left between the two arrows, in whole tabs and never fewer than one: 150 pixels with
  // 15-pixel arrows and 20-pixel tabs fits 6.
  return std::max(1, (ClientHeight(Handle()) - 2 * ArrowHeight()) / tabHeight_);
}

int GroupTabStrip::LastFirstTab() const {
  // With 8 tabs and 6 shown whole, the first tab goes no further than 2.
  return std::max(0, static_cast<int>(tabs_.Tools().size()) - WholeTabs());
}

bool GroupTabStrip::CanScroll(int arrow) const {
  // Up can scroll while tabs are hidden above, down while the last tab is not yet shown whole.
  return arrow == kUpArrow ? firstTab_ > 0 : firstTab_ < LastFirstTab();
}

void GroupTabStrip::ScrollTo(int firstTab) {
  // Clamping here covers the wheel, the arrows and a shorter tab list alike; an unchanged value
  // skips the repaint.
  firstTab = std::clamp(firstTab, 0, LastFirstTab());
  if (firstTab == firstTab_) return;
  firstTab_ = firstTab;
  InvalidateRect(Handle(), nullptr, FALSE);
}

void GroupTabStrip::FollowPressedTab() {
  const std::vector<Tool>& tools = tabs_.Tools();
  auto pressed = std::find_if(tools.begin(), tools.end(), [](const Tool& tab) {
    return tab.checked;
  });
  int index = pressed == tools.end() ? kNoTab : static_cast<int>(pressed - tools.begin());
  std::string name = pressed == tools.end() ? std::string() : pressed->name;
  int first = firstTab_;
  // The pressed tab is followed only when its index or name changed, so a tab scrolled out of view
  // by hand stays out until another tab is pressed or followedIndex_ is reset.
  if (index != followedIndex_ || name != followedName_) {
    followedIndex_ = index;
    followedName_ = name;
    // Scrolls just enough to show the pressed tab whole: with 6 whole tabs and tab 9 pressed, a
    // first tab of 2 becomes 4, and one of 10 becomes 9.
    if (index != kNoTab) first = std::clamp(first, index - WholeTabs() + 1, index);
  }
  // Clamped too when tabs went away.
  ScrollTo(first);
}

int GroupTabStrip::PartAt(int y) {
  // Following first makes the hit test use the same firstTab_ that painting uses.
  FollowPressedTab();
  int height = ClientHeight(Handle());
  if (y < 0 || y >= height) return kNoTab;
  if (Overflows()) {
    if (y < ArrowHeight()) return kUpArrow;
    if (y >= height - ArrowHeight()) return kDownArrow;
  }
  // Tabs count down from the top, or from below the up arrow: y 50 with 15-pixel arrows, 20-pixel
  // tabs and first tab 2 is tab 3.
  int index = firstTab_ + (y - TabsTop()) / tabHeight_;
  return index < static_cast<int>(tabs_.Tools().size()) ? index : kNoTab;
}

void GroupTabStrip::PaintArrow(HDC context, int arrow, int top, int width) {
  RECT rect = {0, top, width, top + ArrowHeight()};
  UINT state = arrow == kUpArrow ? DFCS_SCROLLUP : DFCS_SCROLLDOWN;
  // An arrow that cannot scroll is drawn inactive, and only a scrollable arrow shows pressed.
  if (!CanScroll(arrow)) {
    state |= DFCS_INACTIVE;
  } else if (arrow == heldArrow_) {
    state |= DFCS_PUSHED;
  }
  DrawFrameControl(context, &rect, DFC_SCROLL, state);
}

void GroupTabStrip::PaintTo(HDC context) {
  FollowPressedTab();
  RECT client = {};
  GetClientRect(Handle(), &client);
  // SaveDC keeps the font, colours and clip region for RestoreDC, so the arrows drawn afterwards
  // are not clipped away.
  int saved = SaveDC(context);
  FillRect(context, &client, GetSysColorBrush(COLOR_BTNFACE));
  SelectObject(context, font_);
  SetBkMode(context, TRANSPARENT);
  SetTextColor(context, GetSysColor(COLOR_BTNTEXT));
  bool overflows = Overflows();
  int top = TabsTop();
  int bottom = overflows ? client.bottom - ArrowHeight() : client.bottom;
  // A tab cut at the end of the view stays off the arrow.
  IntersectClipRect(context, 0, top, client.right, bottom);
  const std::vector<Tool>& tools = tabs_.Tools();
  for (int index = firstTab_; index < static_cast<int>(tools.size()) && top < bottom;
       ++index, top += tabHeight_) {
    const Tool& tab = tools[index];
    RECT rect = {0, top, client.right, top + tabHeight_};
    // The checked tab is lit and sunken, the others raised.
    if (tab.checked) FillRect(context, &rect, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
    DrawEdge(context, &rect, tab.checked ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    RECT text = {rect.left + Scaled(kTextInset), rect.top, rect.right - Scaled(kTextInset),
                 rect.bottom};
    std::wstring caption = Utf8ToWide(tab.caption);
    DrawTextW(context, caption.c_str(), -1, &text,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  }
  RestoreDC(context, saved);
  if (overflows) {
    PaintArrow(context, kUpArrow, 0, client.right);
    PaintArrow(context, kDownArrow, client.bottom - ArrowHeight(), client.right);
  }
}

void GroupTabStrip::Paint() {
  PAINTSTRUCT paint;
  HDC context = BeginPaint(Handle(), &paint);
  PaintTo(context);
  EndPaint(Handle(), &paint);
}

void GroupTabStrip::OnArrowDown(int arrow) {
  if (!CanScroll(arrow)) return;
  heldArrow_ = arrow;
  // With the capture, the button release and any loss of the hold come to this window even when
  // the mouse leaves it.
  SetCapture(Handle());
  // One step at once, on the press itself, before the first delay.
  OnArrowRepeat();
  SetTimer(Handle(), kRepeatTimer, kRepeatDelay, nullptr);
}

void GroupTabStrip::OnArrowRepeat() {
  ScrollTo(firstTab_ + (heldArrow_ == kUpArrow ? -1 : 1));
  InvalidateRect(Handle(), nullptr, FALSE);  // the held arrow shows pressed
}

void GroupTabStrip::StopArrow() {
  KillTimer(Handle(), kRepeatTimer);
  heldArrow_ = kNoTab;
  // Released only while this window still has the capture; inside WM_CAPTURECHANGED it has already
  // gone.
  if (GetCapture() == Handle()) ReleaseCapture();
  InvalidateRect(Handle(), nullptr, FALSE);
}

void GroupTabStrip::OnButtonUp(UINT message, int y) {
  // A left release ends a held arrow and does not count as a click.
  if (message == WM_LBUTTONUP && heldArrow_ != kNoTab) {
    StopArrow();
    return;
  }
  int part = PartAt(y);
  if (part < 0) return;  // an arrow, or below the last tab
  // The tool is copied, so the handler's value does not depend on the band's vector staying as it
  // is.
  Tool clicked = tabs_.Tools()[part];
  (message == WM_LBUTTONUP ? events_.onClick : events_.onRightClick)(clicked);
  InvalidateRect(Handle(), nullptr, FALSE);
}

LRESULT GroupTabStrip::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_PRINTCLIENT:
      PaintTo(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_SIZE:
      followedIndex_ = kNoTab;  // the pressed tab into view again in the new height
      InvalidateRect(Handle(), nullptr, FALSE);
      return 0;
    case WM_LBUTTONDOWN: {
      int part = PartAt(GET_Y_LPARAM(lParam));
      if (part == kUpArrow || part == kDownArrow) OnArrowDown(part);
      return 0;
    }
    case WM_TIMER:
      if (wParam != kRepeatTimer || heldArrow_ == kNoTab) return 0;
      // The first tick, after kRepeatDelay, shortens the timer to kRepeatInterval; later ticks set
      // it to the same interval again.
      SetTimer(Handle(), kRepeatTimer, kRepeatInterval, nullptr);
      OnArrowRepeat();
      return 0;
    case WM_CAPTURECHANGED:
      // Another window took the mouse while an arrow was held: the arrow lets go.
      if (heldArrow_ != kNoTab) StopArrow();
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      // The right button is taken here, so no context menu of the window's own shows.
      OnButtonUp(message, GET_Y_LPARAM(lParam));
      return 0;
    case WM_MOUSEWHEEL:
      FollowPressedTab();
      // WheelLines gets the carried rest in wheelRest_ and the count of whole tabs shown; ScrollTo
      // clamps whatever it returns.
      ScrollTo(firstTab_ + WheelLines(wheelRest_, GET_WHEEL_DELTA_WPARAM(wParam), WholeTabs()));
      return 0;
    case WM_KEYDOWN:
      // Every key press is consumed; only Escape calls a handler.
      if (wParam == VK_ESCAPE) events_.onEscape();
      return 0;
    default:
      return MessageWindow::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace tolvane
