#include "win32/main_window.h"

#include <algorithm>

#include "core/messages.h"
#include "win32/wide_text.h"

namespace tolvane {
namespace {

constexpr int kInitialWidth = 240;
constexpr int kInitialHeight = 200;
constexpr int kTextBoxId = 1;
constexpr int kListBoxId = 2;

RECT ClientRectOf(HWND window, HWND child) {
  RECT rect = {};
  GetWindowRect(child, &rect);
  MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

int HeightOf(const RECT& rect) { return rect.bottom - rect.top; }

// The font message boxes use, so Japanese short-command descriptions look as elsewhere.
HFONT CreateMessageFont() {
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return nullptr;
  return CreateFontIndirectW(&metrics.lfMessageFont);
}

int LineHeight(HWND window, HFONT font) {
  HDC context = GetDC(window);
  HGDIOBJ previous = SelectObject(context, font ? font : GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICW metrics = {};
  GetTextMetricsW(context, &metrics);
  SelectObject(context, previous);
  ReleaseDC(window, context);
  return metrics.tmHeight;
}

}  // namespace

MainWindow::MainWindow(std::function<void()> onSystemShutdown)
    : onSystemShutdown_(std::move(onSystemShutdown)), font_(CreateMessageFont()) {
  // A tool window: a small caption with a close box, and no button on the task bar.
  Create(L"Tolvane.frmMain", Utf8ToWide(messages::kProductName).c_str(),
         WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW, kInitialWidth, kInitialHeight,
         nullptr);
  CreateControls();
}

MainWindow::~MainWindow() {
  if (font_) DeleteObject(font_);
}

void MainWindow::CreateControls() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  RECT client = {};
  GetClientRect(Handle(), &client);
  // The text box fits one line of the font with its border.
  int textHeight = LineHeight(Handle(), font_) + 2 * GetSystemMetrics(SM_CYEDGE) + 4;
  txtCommand_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0,
                                client.right, textHeight, Handle(),
                                reinterpret_cast<HMENU>(kTextBoxId), instance, nullptr);
  // No LBS_NOINTEGRALHEIGHT: the list shows whole rows only, and the layout relies on it.
  lstCommand_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY, 0,
                                textHeight, client.right, client.bottom - textHeight, Handle(),
                                reinterpret_cast<HMENU>(kListBoxId), instance, nullptr);
  if (font_) {
    SendMessageW(txtCommand_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    SendMessageW(lstCommand_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  }
}

int MainWindow::InnerWidth() {
  RECT client = {};
  GetClientRect(Handle(), &client);
  return client.right;
}

int MainWindow::InnerHeight() {
  RECT client = {};
  GetClientRect(Handle(), &client);
  return client.bottom;
}

int MainWindow::ListTop() { return ClientRectOf(Handle(), lstCommand_).top; }

void MainWindow::SetTextBoxWidth(int width) {
  RECT text = ClientRectOf(Handle(), txtCommand_);
  MoveWindow(txtCommand_, text.left, text.top, width, HeightOf(text), TRUE);
}

int MainWindow::SetListBoxSize(int width, int height) {
  RECT list = ClientRectOf(Handle(), lstCommand_);
  MoveWindow(lstCommand_, list.left, list.top, width, std::max(height, 0), TRUE);
  return HeightOf(ClientRectOf(Handle(), lstCommand_));
}

void MainWindow::MakeWindowShorter(int by) {
  RECT window = {};
  GetWindowRect(Handle(), &window);
  SetWindowPos(Handle(), nullptr, 0, 0, window.right - window.left, HeightOf(window) - by,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      // The close box only hides the command box; the program goes on in the tray.
      ShowWindow(Handle(), SW_HIDE);
      return 0;
    case WM_ENDSESSION:
      if (wParam) onSystemShutdown_();
      return 0;
    default:
      return MessageWindow::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace tolvane
