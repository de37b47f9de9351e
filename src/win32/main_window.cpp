/*
 * Implements the command box as a tool window with a single-line edit above a list box, and passes
 * what the user does to CommandBoxEvents. The constructor creates the window at its 96-DPI size,
 * then sizes it, makes the font for the window's own DPI, and creates and places the controls;
 * WM_DPICHANGED redoes the font and the placement. Both controls are subclassed, so keys reach
 * events_.onKey before the control's own procedure, while text changes and double clicks arrive as
 * WM_COMMAND. Bounds and MoveTo work in twips, converted with a ratio fixed from the system DPI at
 * construction, while the layout methods use client pixels. SetText and Close move events_ out
 * while they set the text, so no change notice reaches the core.
 */
#include "win32/main_window.h"

#include <algorithm>
#include <utility>

#include "core/command_box_layout.h"
#include "core/guard.h"
#include "win32/child_controls.h"
#include "win32/test_stall.h"
#include "win32/wide_text.h"
#include "win32/window_dpi.h"

namespace tolvane {
namespace {

// Pixels at 96 DPI.
constexpr int kInitialWidth = 240;
constexpr int kInitialHeight = 200;
// The text box's sunken edges and the space inside them, above and below its line.
constexpr int kTextBoxFrame = 8;
// The controls, by the names the window's layout gives them.
constexpr int txtCommand = 1;
constexpr int lstCommand = 2;
constexpr wchar_t kCaption[] = L"短縮コマンド";

// GetWindowRect gives screen coordinates; mapping its two corner points makes them relative to the
// window's client area.
RECT ClientRectOf(HWND window, HWND child) {
  RECT rect = {};
  GetWindowRect(child, &rect);
  MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

int HeightOf(const RECT& rect) { return rect.bottom - rect.top; }

// Falls back to the stock GUI font when no font was made.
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

// The Y ratio copies the X one, which is declared before it, so it reads an initialised value;
// neither ratio changes when the DPI does.
MainWindow::MainWindow(std::function<void()> onSystemShutdown)
    : onSystemShutdown_(std::move(onSystemShutdown)),
      twipsPerPixelX_(TwipsPerPixelAt(SystemDpi())),
      twipsPerPixelY_(twipsPerPixelX_) {
  // A tool window: a small caption with a close box, and no button on the task bar.
  Create(L"Tolvane.frmMain", kCaption, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW,
         kInitialWidth, kInitialHeight, nullptr);
  // Reading the window's DPI needs its handle, so the window is created first and resized after.
  dpi_ = WindowDpi(Handle());
  font_ = CreateMessageFont(dpi_);
  SetWindowPos(Handle(), nullptr, 0, 0, ScaleToDpi(kInitialWidth, dpi_),
               ScaleToDpi(kInitialHeight, dpi_), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The controls are made after the resize, so PlaceControls sees the final client size.
  CreateControls();
  testStall_ = TestStallMessage();
}

MainWindow::~MainWindow() {
  if (font_) DeleteObject(font_);
}

void MainWindow::CreateControls() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  txtCommand_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 0, 0,
                                Handle(), reinterpret_cast<HMENU>(txtCommand), instance, nullptr);
  // No LBS_NOINTEGRALHEIGHT: the list shows whole rows only, and the layout relies on it.
  lstCommand_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY, 0,
                                0, 0, 0, Handle(), reinterpret_cast<HMENU>(lstCommand), instance,
                                nullptr);
  PlaceControls();
  Subclass(txtCommand_);
  Subclass(lstCommand_);
}

void MainWindow::PlaceControls() {
  if (font_) {
    // No redraw here, because placing the controls follows. Without a font the controls keep their
    // own.
    SendMessageW(txtCommand_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    SendMessageW(lstCommand_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  }
  RECT client = {};
  GetClientRect(Handle(), &client);
  // The text box fits one line of the font with its border.
  int textHeight = LineHeight(Handle(), font_) + ScaleToDpi(kTextBoxFrame, dpi_);
  PlaceChild(txtCommand_, 0, 0, client.right, textHeight);
  // The list takes the rest of the height; without LBS_NOINTEGRALHEIGHT it may end shorter, on a
  // whole row.
  PlaceChild(lstCommand_, 0, textHeight, client.right, client.bottom - textHeight);
}

void MainWindow::ChangeDpi(UINT dpi, const RECT& suggested) {
  HFONT font = CreateMessageFont(dpi);
  // If the new font cannot be made, the DPI, the font and the window stay as they were.
  if (!font) return;
  dpi_ = dpi;
  std::swap(font_, font);
  SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  PlaceControls();
  // The old font is deleted only after PlaceControls has given the controls the new one.
  if (font) DeleteObject(font);
  // The list shows whole rows of the new font: the window is fitted to them again.
  LayOutCommandBox(*this);
}

void MainWindow::Subclass(HWND control) {
  // this goes into GWLP_USERDATA before the procedure is replaced, so ControlProcedure can find
  // the object from the first message it gets.
  SetWindowLongPtrW(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  WNDPROC previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
      control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MainWindow::ControlProcedure)));
  (control == txtCommand_ ? textProcedure_ : listProcedure_) = previous;
}

LRESULT CALLBACK MainWindow::ControlProcedure(HWND control, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(control, GWLP_USERDATA));
  WNDPROC previous = control == self->txtCommand_ ? self->textProcedure_ : self->listProcedure_;
  if (message == WM_KEYDOWN && self->events_.onKey) {
    bool dropped = false;
    // dropped stays false unless the handler returns true, so by default the key reaches the
    // control.
    RunGuarded([&] { dropped = self->events_.onKey(static_cast<int>(wParam)); });
    if (dropped) return 0;
  }
  // Enter and Esc would otherwise beep in a single-line text box.
  if (message == WM_CHAR && (wParam == '\r' || wParam == 27)) return 0;
  return CallWindowProcW(previous, control, message, wParam, lParam);
}

void MainWindow::ClearItems() { SendMessageW(lstCommand_, LB_RESETCONTENT, 0, 0); }

void MainWindow::AddItem(const std::string& text, int entry) {
  LRESULT index = SendMessageW(lstCommand_, LB_ADDSTRING, 0,
                               reinterpret_cast<LPARAM>(Utf8ToWide(text).c_str()));
  // Item data is set only when the add succeeded; failures return negative codes.
  if (index >= 0) SendMessageW(lstCommand_, LB_SETITEMDATA, index, entry);
}

int MainWindow::ItemCount() {
  return static_cast<int>(SendMessageW(lstCommand_, LB_GETCOUNT, 0, 0));
}

std::string MainWindow::ItemText(int index) {
  LRESULT length = SendMessageW(lstCommand_, LB_GETTEXTLEN, index, 0);
  // A bad index gives LB_ERR and an empty string; otherwise the buffer leaves room for the
  // terminator, which is trimmed after.
  if (length < 0) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  SendMessageW(lstCommand_, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  return WideToUtf8(text);
}

int MainWindow::ItemEntry(int index) {
  return static_cast<int>(SendMessageW(lstCommand_, LB_GETITEMDATA, index, 0));
}

int MainWindow::FindPrefix(const std::string& prefix) {
  // A start of -1 searches the whole list from the top; LB_FINDSTRING matches the start of an
  // entry and ignores case.
  LRESULT found = SendMessageW(lstCommand_, LB_FINDSTRING, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(Utf8ToWide(prefix).c_str()));
  return found == LB_ERR ? -1 : static_cast<int>(found);
}

int MainWindow::Selection() {
  LRESULT selected = SendMessageW(lstCommand_, LB_GETCURSEL, 0, 0);
  return selected == LB_ERR ? -1 : static_cast<int>(selected);
}

void MainWindow::Select(int index) { SendMessageW(lstCommand_, LB_SETCURSEL, index, 0); }

void MainWindow::ScrollToTop(int index) { SendMessageW(lstCommand_, LB_SETTOPINDEX, index, 0); }

std::string MainWindow::Text() {
  int length = GetWindowTextLengthW(txtCommand_);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  GetWindowTextW(txtCommand_, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  return WideToUtf8(text);
}

void MainWindow::SetText(const std::string& text, int caret) {
  // Setting the text raises the change notice, as typing does; the opening text must not.
  CommandBoxEvents events = std::move(events_);
  SetWindowTextW(txtCommand_, Utf8ToWide(text).c_str());
  events_ = std::move(events);
  // The selection is collapsed to the caret position, which puts the caret there.
  SendMessageW(txtCommand_, EM_SETSEL, caret, caret);
}

Rect MainWindow::Bounds() {
  RECT window = {};
  GetWindowRect(Handle(), &window);
  // With 15 twips per pixel, a left edge at 100 pixels is reported as 1500.
  return {window.left * twipsPerPixelX_, window.top * twipsPerPixelY_,
          window.right * twipsPerPixelX_, window.bottom * twipsPerPixelY_};
}

void MainWindow::MoveTo(int left, int top) {
  // Integer division: 1507 twips at 15 per pixel becomes 100 pixels.
  SetWindowPos(Handle(), nullptr, left / twipsPerPixelX_, top / twipsPerPixelY_, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::Show() {
  ShowWindow(Handle(), SW_SHOW);
  SetFocus(txtCommand_);
}

WindowHandle MainWindow::Window() { return reinterpret_cast<WindowHandle>(Handle()); }

void MainWindow::Close() {
  SetFocus(txtCommand_);
  // The box is emptied with events_ moved out, as in SetText, so clearing raises no change notice.
  CommandBoxEvents events = std::move(events_);
  SetWindowTextW(txtCommand_, L"");
  events_ = std::move(events);
  ShowWindow(Handle(), SW_HIDE);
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
  // Only the width changes; the left, top and height are kept.
  MoveWindow(txtCommand_, text.left, text.top, width, HeightOf(text), TRUE);
}

int MainWindow::SetListBoxSize(int width, int height) {
  RECT list = ClientRectOf(Handle(), lstCommand_);
  MoveWindow(lstCommand_, list.left, list.top, width, std::max(height, 0), TRUE);
  // The height is read back, since the list may round it down to whole rows; negative requests
  // become 0.
  return HeightOf(ClientRectOf(Handle(), lstCommand_));
}

void MainWindow::MakeWindowShorter(int by) {
  RECT window = {};
  GetWindowRect(Handle(), &window);
  // Keeps the top-left corner and the width; only the height shrinks.
  SetWindowPos(Handle(), nullptr, 0, 0, window.right - window.left, HeightOf(window) - by,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      // The close box only hides the command box; the program goes on in the tray.
      ShowWindow(Handle(), SW_HIDE);
      return 0;
    case WM_DPICHANGED:
      // HIWORD(wParam) is the new DPI, and lParam is the suggested window rectangle.
      ChangeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;  // nothing to ask: what is open is stored when the session ends
    case WM_ENDSESSION:
      // The process may be ended as soon as this returns: the open dialogs close and everything
      // is stored here.
      if (wParam) onSystemShutdown_();
      return 0;
    case WM_COMMAND:
      // events_ is empty while it is moved out in SetText or Close, so the change notice raised
      // then finds no handler.
      if (LOWORD(wParam) == txtCommand && HIWORD(wParam) == EN_CHANGE && events_.onTextChanged) {
        events_.onTextChanged();
      } else if (LOWORD(wParam) == lstCommand && HIWORD(wParam) == LBN_DBLCLK &&
                 events_.onDoubleClick) {
        events_.onDoubleClick();
      }
      return 0;
    default:
      // A testStall_ of 0 means there is no stall message, so 0 never matches; it is checked here
      // because it is not a constant case label.
      if (testStall_ != 0 && message == testStall_) {
        Stall(wParam);
        return 0;
      }
      return MessageWindow::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace tolvane
