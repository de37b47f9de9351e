/*
 * Paints the command-line strip from the simulated CAD it was given: up to two of the latest
 * history lines and then the current line, bottom-aligned in the window's own font. The window
 * keeps no text of its own, so each WM_PAINT shows whatever the CAD holds at that moment.
 * PreferredHeight gives the main window the strip height for three rows plus margins and border.
 */
#include "standin/command_line_area.h"

#include <algorithm>
#include <string>
#include <vector>

#include "win32/wide_text.h"

namespace tolvane::standin {
namespace {

constexpr wchar_t kClassName[] = L"TolvaneStandInCommandLine";
constexpr size_t kRows = 3;  // the current line and the two history lines above it
constexpr int kMargin = 4;

}  // namespace

CommandLineArea::CommandLineArea(HWND mainWindow, const sim::SimCad& cad) : cad_(cad) {
  Create(kClassName, L"", WS_CHILD | WS_VISIBLE, WS_EX_CLIENTEDGE, 0, 0, mainWindow);
}

int CommandLineArea::PreferredHeight() const {
  // The client edge takes two pixels on each side.
  return static_cast<int>(kRows) * font_.LineHeight(Handle()) + 2 * kMargin + 4;
}

LRESULT CommandLineArea::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    Paint();
    return 0;
  }
  return MessageWindow::HandleMessage(message, wParam, lParam);
}

void CommandLineArea::Paint() {
  const std::vector<std::string>& history = cad_.History();
  // With fewer than two history lines, all of them show; e.g. one history line gives two rows in
  // all, that line and the current one.
  size_t shownHistory = std::min(history.size(), kRows - 1);
  // The lines are copied from the end of the history, the oldest of those shown first, so the
  // current line is painted last at the bottom.
  std::vector<std::string> lines(history.end() - static_cast<std::ptrdiff_t>(shownHistory),
                                 history.end());
  lines.push_back(cad_.Line());

  PAINTSTRUCT paint;
  HDC context = BeginPaint(Handle(), &paint);
  RECT client;
  GetClientRect(Handle(), &client);
  FillRect(context, &client, GetSysColorBrush(COLOR_WINDOW));
  // The font is swapped in here and the previous one put back before EndPaint, so the device
  // context is returned as it came.
  HGDIOBJ previousFont = SelectObject(context, font_.Handle());
  SetBkMode(context, TRANSPARENT);
  SetTextColor(context, GetSysColor(COLOR_WINDOWTEXT));
  int lineHeight = font_.LineHeight(Handle());
  // Bottom-aligned, as a command line grows upwards.
  int y = client.bottom - kMargin - static_cast<int>(lines.size()) * lineHeight;
  for (const std::string& line : lines) {
    std::wstring wide = Utf8ToWide(line);
    TextOutW(context, kMargin, y, wide.c_str(), static_cast<int>(wide.size()));
    y += lineHeight;
  }
  SelectObject(context, previousFont);
  EndPaint(Handle(), &paint);
}

}  // namespace tolvane::standin
