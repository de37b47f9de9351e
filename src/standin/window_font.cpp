/*
 * Each WindowFont makes its own copy of the system message font and deletes it with itself; when
 * the font cannot be made, Handle falls back to the stock GUI font, which is never deleted.
 */
#include "standin/window_font.h"

namespace tolvane::standin {

WindowFont::WindowFont() {
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    font_ = CreateFontIndirectW(&metrics.lfMessageFont);
  }
}

WindowFont::~WindowFont() {
  if (font_) DeleteObject(font_);
}

HFONT WindowFont::Handle() const {
  return font_ ? font_ : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

int WindowFont::LineHeight(HWND window) const {
  HDC context = GetDC(window);
  // The font is selected into the window's context only to read its height, and the previous font
  // is put back before the context is released.
  HGDIOBJ previous = SelectObject(context, Handle());
  TEXTMETRICW metrics = {};
  GetTextMetricsW(context, &metrics);
  SelectObject(context, previous);
  ReleaseDC(window, context);
  return metrics.tmHeight;
}

}  // namespace tolvane::standin
