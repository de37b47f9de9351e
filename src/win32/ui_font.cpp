/*
 * Makes the toolbox font from a size in points, for a given DPI.
 */
#include "win32/ui_font.h"

#include <cmath>

namespace tolvane {

HFONT CreateUiFont(double points, UINT dpi, bool bold) {
  LOGFONTW font = {};
  // A negative height asks for the character height, not the cell: 9 points at 96 DPI gives -12
  // pixels.
  font.lfHeight = -static_cast<LONG>(std::lround(points * dpi / 72.0));
  font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  font.lfCharSet = SHIFTJIS_CHARSET;
  font.lfQuality = DEFAULT_QUALITY;
  wcscpy(font.lfFaceName, L"MS UI Gothic");
  return CreateFontIndirectW(&font);
}

}  // namespace tolvane
