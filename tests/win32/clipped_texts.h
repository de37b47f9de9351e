// Texts that do not fit the room their controls give them, measured in each control's own font:
// the captions of labels, buttons, check boxes, frames and tabs, the headers and visible cells of
// lists, and the line height of text boxes.
#pragma once

#include "win32/windows_api.h"

#include <string>
#include <vector>

namespace tolvane::test {

// One line for each text of the window's visible controls that is cut: the control's class, the
// text, and the room it needs and has. The room the controls keep around their texts is taken at
// `dpi`, the DPI the window is laid out for.
std::vector<std::string> ClippedTexts(HWND window, UINT dpi);

// The same for one text drawn by a control of the program's own in `font`, in a room of the
// given size; empty when it fits.
std::vector<std::string> ClippedText(HWND control, HFONT font, const std::wstring& text,
                                     int roomWidth, int roomHeight);

}  // namespace tolvane::test
