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
}

void TextWindow::Refresh() {
  std::wstring text;
  for (const std::string& line : cad_.History()) text += Utf8ToWide(line) + L"\r\n";
  text += Utf8ToWide(cad_.Line());
  // Setting the same text again would only flicker and lose the reader's place.
  if (text == shown_) return;
  shown_ = std::move(text);
  SetWindowTextW(text_, shown_.c_str());
  SendMessageW(text_, EM_SETSEL, shown_.size(), shown_.size());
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
