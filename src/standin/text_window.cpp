#include "standin/text_window.h"

#include "standin/standin_names.h"
#include "win32/wide_text.h"

namespace tolvane::standin {
namespace {

constexpr wchar_t kClassName[] = L"TolvaneStandInTextWindow";
constexpr wchar_t kTitleMiddle[] = L" テキスト ウィンドウ - ";

}  // namespace

TextWindow::TextWindow(HWND mainWindow, const sim::SimCad& cad) : cad_(cad) {
  std::wstring title = std::wstring(kProductName) + kTitleMiddle + kDrawingName;
  Create(kClassName, title.c_str(), WS_OVERLAPPEDWINDOW, 0, 640, 400, mainWindow);
  RECT client;
  GetClientRect(Handle(), &client);
  text_ = CreateWindowExW(0, L"EDIT", L"",
                          WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY |
                              ES_AUTOVSCROLL,
                          0, 0, client.right, client.bottom, Handle(), nullptr,
                          GetModuleHandleW(nullptr), nullptr);
  SendMessageW(text_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()), FALSE);
  SendMessageW(text_, EM_SETLIMITTEXT, 0, 0);  // as long as the history grows
}

void TextWindow::Refresh() {
  // Only the current line is replaced, with the lines finished since before it: a listing runs
  // to thousands of lines, which the control would lay out anew each time it got them all.
  const std::vector<std::string>& history = cad_.History();
  std::wstring added;
  for (size_t line = shownLines_; line < history.size(); ++line) {
    added += Utf8ToWide(history[line]) + L"\r\n";
  }
  std::wstring current = Utf8ToWide(cad_.Line());
  // Setting the same text again would only flicker and lose the reader's place.
  if (added.empty() && current == shownCurrent_) return;
  SendMessageW(text_, EM_SETSEL, currentStart_, -1);
  std::wstring replacement = added + current;
  SendMessageW(text_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(replacement.c_str()));
  shownLines_ = history.size();
  currentStart_ += added.size();
  shownCurrent_ = std::move(current);
  SendMessageW(text_, EM_SCROLLCARET, 0, 0);
}

void TextWindow::ToggleShown() {
  // Not activated: typing goes on in the drawing view, which keeps the keyboard.
  ShowWindow(Handle(), IsWindowVisible(Handle()) ? SW_HIDE : SW_SHOWNA);
}

LRESULT TextWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      MoveWindow(text_, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      return 0;
    case WM_CLOSE:
      // Closing only hides it: the CAD keeps its text window for the whole run.
      ShowWindow(Handle(), SW_HIDE);
      return 0;
  }
  return MessageWindow::HandleMessage(message, wParam, lParam);
}

}  // namespace tolvane::standin
