// Child controls of the program's windows: made with the window's font, and their texts in UTF-8.
#pragma once

#include "win32/windows_api.h"

#include <string>

namespace tolvane {

HWND CreateChild(HWND parent, const wchar_t* className, const std::string& text, DWORD style,
                 int id, HFONT font);
std::string WindowText(HWND window);
void SetText(HWND window, const std::string& text);
void PlaceChild(HWND child, int x, int y, int width, int height);
// The font message boxes use, so Japanese text in the program's windows looks as elsewhere, at the
// DPI of the window that shows it; null when the system gives none.
HFONT CreateMessageFont(UINT dpi);

}  // namespace tolvane
