// The font of the stand-in CAD's text: the system's message font, which carries Japanese.
#pragma once

#include "win32/windows_api.h"

namespace tolvane::standin {

class WindowFont {
 public:
  WindowFont();
  ~WindowFont();
  WindowFont(const WindowFont&) = delete;
  WindowFont& operator=(const WindowFont&) = delete;

  // The font itself, or the stock GUI font when the message font could not be made.
  HFONT Handle() const;
  int LineHeight(HWND window) const;

 private:
  HFONT font_ = nullptr;
};

}  // namespace tolvane::standin
