// The group tabs of a palette as a vertical strip beside its grid: one tab per tool of the tab
// band, the current group's tab pressed.
#pragma once

#include <functional>

#include "base/menu_model.h"
#include "win32/message_window.h"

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
  void SetFont(HFONT font, int tabHeight);
  // Wide enough for the longest tab name.
  int PreferredWidth();

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint();
  // The tab at a height of the strip, or nullptr.
  const Tool* TabAt(int y) const;

  const Band& tabs_;
  GroupTabEvents events_;
  HFONT font_ = nullptr;
  int tabHeight_ = 20;
};

}  // namespace tolvane
