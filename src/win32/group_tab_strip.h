// The group tabs of a palette as a vertical strip beside its grid: one tab per tool of the tab
// band, the current group's tab pressed. When the tabs do not fit, scroll arrows at both ends and
// the mouse wheel move them, and the current group's tab is brought into view whenever it changes.
#pragma once

#include <functional>
#include <string>

#include "base/menu_model.h"
#include "win32/message_window.h"
#include "win32/window_dpi.h"

namespace tolvane {

struct GroupTabEvents {
  // The tool is a copy: the click may rebuild the band.
  std::function<void(Tool tab)> onClick;
  std::function<void(Tool tab)> onRightClick;
  std::function<void()> onEscape;
};

class GroupTabStrip : private MessageWindow {
 public:
  GroupTabStrip(HWND parent, const Band& tabs, GroupTabEvents events);

  using MessageWindow::Handle;
  // The font and the tab height, and the DPI the strip's spacing follows.
  void SetFont(HFONT font, int tabHeight, UINT dpi);
  // Wide enough for the longest tab name.
  int PreferredWidth();

 private:
  // What lies at a height of the strip: a tab (its index), an arrow, or nothing.
  static constexpr int kNoTab = -1;
  static constexpr int kUpArrow = -2;
  static constexpr int kDownArrow = -3;

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint();
  void PaintTo(HDC context);
  void PaintArrow(HDC context, int arrow, int top, int width);
  void OnButtonUp(UINT message, int y);
  void OnArrowDown(int arrow);
  void OnArrowRepeat();
  void StopArrow();

  // The tabs overflow the strip: the arrows show and the tabs scroll between them.
  bool Overflows() const;
  int ArrowHeight() const;
  int Scaled(int length) const;
  int TabsTop() const;
  // Tabs in full view, and the first tab that still fills the view down to the last one.
  int WholeTabs() const;
  int LastFirstTab() const;
  bool CanScroll(int arrow) const;
  void ScrollTo(int firstTab);
  // After the pressed tab changed (another group, or the same group moved) it is scrolled into
  // view; a scroll of the user's own stays while it does not change.
  void FollowPressedTab();
  int PartAt(int y);

  const Band& tabs_;
  GroupTabEvents events_;
  HFONT font_ = nullptr;
  int tabHeight_ = 20;
  UINT dpi_ = kDefaultDpi;
  int firstTab_ = 0;
  // The pressed tab last brought into view, by name and place.
  std::string followedName_;
  int followedIndex_ = kNoTab;
  // The arrow held down, repeating while the button stays down.
  int heldArrow_ = kNoTab;
  // What the wheel turned short of a whole notch.
  int wheelRest_ = 0;
};

}  // namespace tolvane
