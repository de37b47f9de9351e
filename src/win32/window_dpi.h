// Dots per inch of the screen and of a window's monitor. The program declares itself aware of each
// monitor's DPI, so sizes laid out for 96 DPI are scaled here and fonts are made for the DPI of
// the window that shows them.
#pragma once

#include "win32/windows_api.h"

namespace tolvane {

inline constexpr UINT kDefaultDpi = 96;

// The DPI the system started with (the primary monitor's); 96 when the screen cannot tell.
UINT SystemDpi();
// The DPI of the monitor that shows the window; the system's where the system cannot tell a
// window's own (before Windows 10).
UINT WindowDpi(HWND window);
// A length laid out for 96 DPI at `dpi`.
int ScaleToDpi(int length, UINT dpi);
// Twips (1/1440 inch) per pixel at `dpi`.
int TwipsPerPixelAt(UINT dpi);
// The window sized so that its client area is `width` by `height` pixels, its frame as it is.
void SetClientSize(HWND window, int width, int height);

}  // namespace tolvane
