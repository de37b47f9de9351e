#include "standin/drawing_view.h"

#include <string>

#include <windowsx.h>

#include "standin/drawing_painter.h"
#include "win32/wide_text.h"

namespace tolvane::standin {
namespace {

constexpr wchar_t kClassName[] = L"TolvaneStandInView";
constexpr wchar_t kEscape = 0x1B;

}  // namespace

DrawingView::DrawingView(HWND drawingFrame, sim::SimCad& cad, Events events)
    : cad_(cad), events_(std::move(events)) {
  Create(kClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, drawingFrame);
}

LRESULT DrawingView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Every key the command line takes, Enter, Space, Backspace and Escape included, arrives here
    // once: as the character TranslateMessage makes of its WM_KEYDOWN, or as a WM_CHAR posted
    // directly. A key down that a hook swallowed makes no character.
    case WM_CHAR:
      events_.characterTaken(static_cast<wchar_t>(wParam));
      TakeCharacter(static_cast<wchar_t>(wParam));
      events_.changed();
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_F2) events_.toggleTextWindow();
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(Handle());
      cad_.Click(Mapping().ToDrawing({static_cast<double>(GET_X_LPARAM(lParam)),
                                      static_cast<double>(GET_Y_LPARAM(lParam))}));
      events_.changed();
      return 0;
    case WM_RBUTTONUP:
      cad_.Enter();
      events_.changed();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the painting fills the whole view
    case WM_PAINT:
      Paint();
      return 0;
  }
  return MessageWindow::HandleMessage(message, wParam, lParam);
}

void DrawingView::TakeCharacter(wchar_t unit) {
  switch (unit) {
    case L'\r':
      cad_.Enter();
      return;
    case L' ':
      cad_.Space();
      return;
    case L'\b':
      cad_.Backspace();
      return;
    case kEscape:
      cad_.Escape();
      return;
  }
  if (IS_HIGH_SURROGATE(unit)) {
    highSurrogate_ = unit;
    return;
  }
  std::wstring character(1, unit);
  if (IS_LOW_SURROGATE(unit)) {
    if (!highSurrogate_) return;
    character.insert(character.begin(), highSurrogate_);
  }
  highSurrogate_ = 0;
  // Other control characters (Ctrl with a letter) type nothing on the command line.
  if (unit < L' ') return;
  cad_.Type(WideToUtf8(character));
}

ViewMapping DrawingView::Mapping() const {
  RECT client;
  GetClientRect(Handle(), &client);
  return ViewMapping(cad_.ViewMin(), cad_.ViewMax(), client.right, client.bottom);
}

void DrawingView::Paint() {
  PAINTSTRUCT paint;
  HDC context = BeginPaint(Handle(), &paint);
  RECT client;
  GetClientRect(Handle(), &client);
  PaintDrawing(context, client, cad_, Mapping());
  EndPaint(Handle(), &paint);
}

}  // namespace tolvane::standin
