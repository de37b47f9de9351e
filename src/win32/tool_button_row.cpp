/*
 * Builds one push button per tool of a band, plus an arrow button beside each tool that opens a
 * band, and maps their command identifiers back to tools. Identifiers come in pairs from firstId,
 * the first of each pair for the button and the second for its arrow, so ClickOf finds a tool by
 * arithmetic alone. LayOut measures each label in the given font and wraps the buttons into lines;
 * the band is kept by reference and read again on each click.
 */
#include "win32/tool_button_row.h"

#include <commctrl.h>

#include <algorithm>

#include "win32/child_controls.h"
#include "win32/wide_text.h"
#include "win32/window_dpi.h"

namespace tolvane {
namespace {

// Pixels at 96 DPI.
constexpr int kButtonPadding = 12;
constexpr int kButtonMargin = 6;
constexpr int kArrowMargin = 3;
// The mark of the button that opens a tool's band.
constexpr char kArrowMark[] = "▼";

// Measures in the window's own device context with the row's font selected, then restores the
// context's font and releases it.
int TextWidth(HWND window, HFONT font, const std::string& text) {
  HDC context = GetDC(window);
  HGDIOBJ oldFont = SelectObject(context, font);
  std::wstring wide = Utf8ToWide(text);
  SIZE size = {};
  GetTextExtentPoint32W(context, wide.c_str(), static_cast<int>(wide.size()), &size);
  SelectObject(context, oldFont);
  ReleaseDC(window, context);
  return size.cx;
}

// TTF_IDISHWND makes uId the button's handle, and TTF_SUBCLASS lets the tip watch the button's
// mouse messages itself.
void AddTip(HWND toolTips, HWND parent, HWND button, const std::string& text) {
  std::wstring tip = Utf8ToWide(text);
  TTTOOLINFOW info = {};
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = parent;
  info.uId = reinterpret_cast<UINT_PTR>(button);
  info.lpszText = tip.data();
  SendMessageW(toolTips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

}  // namespace

ToolButtonRow::ToolButtonRow(HWND parent, HWND toolTips, const Band& band,
                             const ToolLabels& labels, int firstId)
    : band_(band), firstId_(firstId) {
  const std::vector<Tool>& tools = band.Tools();
  for (size_t index = 0; index < tools.size(); ++index) {
    const Tool& tool = tools[index];
    // Two identifiers per tool, the arrow's kept even when the tool has none: with firstId 100 the
    // fourth tool's button is 106 and its arrow 107.
    int id = firstId + 2 * static_cast<int>(index);
    auto label = labels.find(tool.name);
    HWND button = CreateChild(parent, L"BUTTON",
                              label != labels.end() ? label->second : tool.caption,
                              BS_PUSHBUTTON, id, nullptr);
    AddTip(toolTips, parent, button, tool.caption);
    buttons_.push_back(button);
    arrows_.push_back(tool.subBand.empty()
                          ? nullptr
                          : CreateChild(parent, L"BUTTON", kArrowMark, BS_PUSHBUTTON, id + 1,
                                        nullptr));
  }
}

std::optional<ToolButtonRow::Click> ToolButtonRow::ClickOf(int id) const {
  const std::vector<Tool>& tools = band_.Tools();
  // The numbering reversed: 107 gives index (107 - 100) / 2 = 3 and remainder 1, the arrow. An
  // identifier below firstId, past the tools or past the buttons made gives nothing.
  int index = (id - firstId_) / 2;
  if (id < firstId_ || index >= static_cast<int>(tools.size()) ||
      index >= static_cast<int>(buttons_.size())) {
    return std::nullopt;
  }
  return Click{tools[index], (id - firstId_) % 2 == 1};
}

bool ToolButtonRow::Holds(HWND window) const {
  return window && (std::find(buttons_.begin(), buttons_.end(), window) != buttons_.end() ||
                    std::find(arrows_.begin(), arrows_.end(), window) != arrows_.end());
}

int ToolButtonRow::LayOut(int top, int width, HFONT font, int rowHeight, UINT dpi) {
  if (buttons_.empty()) return top;
  // Every button of a line is the row height plus a margin high, and each new line moves down by
  // that much.
  int height = rowHeight + ScaleToDpi(kButtonMargin, dpi);
  int x = 0;
  for (size_t index = 0; index < buttons_.size(); ++index) {
    HWND button = buttons_[index];
    int buttonWidth =
        TextWidth(button, font, WindowText(button)) + ScaleToDpi(kButtonPadding, dpi);
    // Narrow, yet wide enough for its mark inside the button's edges.
    HWND arrow = arrows_[index];
    // At least rowHeight - 2 wide, so a small mark does not make the arrow narrower than that.
    int arrowWidth = arrow ? std::max(rowHeight - 2, TextWidth(arrow, font, kArrowMark) +
                                                         2 * ScaleToDpi(kArrowMargin, dpi))
                           : 0;
    int whole = buttonWidth + arrowWidth;
    // Wraps only a pair that is not first on its line, so a button wider than the row gets a line
    // of its own rather than an empty line above it; a button and its arrow always stay together.
    if (x > 0 && x + whole > width) {
      x = 0;
      top += height;
    }
    PlaceChild(button, x, top, buttonWidth, height);
    x += buttonWidth;
    if (arrow) {
      PlaceChild(arrow, x, top, arrowWidth, height);
      x += arrowWidth;
    }
  }
  // The bottom of the last line; a band without tools returned top unchanged above.
  return top + height;
}

void ToolButtonRow::Show(bool shown) {
  for (HWND button : buttons_) ShowWindow(button, shown ? SW_SHOW : SW_HIDE);
  // Arrows are null where a tool opens no band, so only those made are shown or hidden.
  for (HWND arrow : arrows_) {
    if (arrow) ShowWindow(arrow, shown ? SW_SHOW : SW_HIDE);
  }
}

}  // namespace tolvane
