// The mouse wheel as lines to scroll, by the user's setting of lines per notch.
#pragma once

#include "win32/windows_api.h"

namespace tolvane {

// Whole lines for a turn of the wheel by `delta`; what turned short of a notch is kept in `rest`
// for the next turn. Positive lines move the view down: the wheel turned away from the user
// moves it up. `pageLines` is a page, for the setting that scrolls by pages.
inline int WheelLines(int& rest, int delta, int pageLines) {
  constexpr UINT kDefaultLinesPerNotch = 3;
  rest += delta;
  int notches = rest / WHEEL_DELTA;
  rest %= WHEEL_DELTA;
  if (notches == 0) return 0;
  UINT perNotch = kDefaultLinesPerNotch;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &perNotch, 0);
  int lines = perNotch == WHEEL_PAGESCROLL ? pageLines : static_cast<int>(perNotch);
  return -notches * lines;
}

}  // namespace tolvane
