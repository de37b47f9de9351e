#include "win32/ui_font.h"

#include <cmath>

namespace tolvane {

HFONT CreateUiFont(double points, bool bold) {
  HDC screen = GetDC(nullptr);
  int pixelsPerInch = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  LOGFONTW font = {};
  font.lfHeight = -static_cast<LONG>(std::lround(points * pixelsPerInch / 72.0));
  font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  font.lfCharSet = SHIFTJIS_CHARSET;
  font.lfQuality = DEFAULT_QUALITY;
  wcscpy(font.lfFaceName, L"MS UI Gothic");
  return CreateFontIndirectW(&font);
}

}  // namespace tolvane
