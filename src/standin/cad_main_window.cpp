#include "standin/cad_main_window.h"

#include <stdexcept>

#include "standin/standin_names.h"
#include "standin/standin_protocol.h"

namespace tolvane::standin {
namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 740;
constexpr UINT kFirstDrawingId = 0xFF00;  // the MDI client numbers its children from here

}  // namespace

CadMainWindow::CadMainWindow() {
  Create(kCadWindowClass, kProductName, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, kWidth,
         kHeight, nullptr);
  // The MDI client takes this structure at creation; the window-menu handle stays null, so only
  // the first child id is set.
  CLIENTCREATESTRUCT client = {};
  client.idFirstChild = kFirstDrawingId;
  mdiClient_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
                               WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0, 0, Handle(),
                               nullptr, GetModuleHandleW(nullptr), &client);
  if (!mdiClient_) throw std::runtime_error("the MDI client could not be created");
}

void CadMainWindow::PlaceCommandLine(HWND commandLine, int height) {
  commandLine_ = commandLine;
  commandLineHeight_ = height;
  Layout();
}

void CadMainWindow::Layout() {
  RECT client;
  GetClientRect(Handle(), &client);
  // A frame shorter than the strip gives the drawings no height rather than a negative one; e.g. a
  // client 700 high with a 60 strip leaves 640 above it.
  int drawingsHeight = client.bottom > commandLineHeight_ ? client.bottom - commandLineHeight_ : 0;
  if (mdiClient_) MoveWindow(mdiClient_, 0, 0, client.right, drawingsHeight, TRUE);
  if (commandLine_) {
    MoveWindow(commandLine_, 0, drawingsHeight, client.right, commandLineHeight_, TRUE);
  }
}

LRESULT CadMainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COPYDATA:
      // Without a handler a request answers 0.
      if (!onRequest_) return 0;
      return onRequest_(wParam, *reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    case WM_SIZE:
      // Not passed on: the frame's default would give the MDI client the whole client area.
      Layout();
      return 0;
    case WM_SETFOCUS:
      // Focus moves on to the view when one is set; otherwise the frame's default handling runs.
      if (focusTarget_) {
        SetFocus(focusTarget_);
        return 0;
      }
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefFrameProcW(Handle(), mdiClient_, message, wParam, lParam);
}

}  // namespace tolvane::standin
