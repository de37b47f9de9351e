/*
 * Creates the drawing's MDI child frame inside a given MDI client and keeps its first child
 * window, the view, sized to the frame and given the focus. The window class is registered on
 * first use under the executable's instance. The frame comes back from WM_MDICREATE, or an
 * exception is thrown when it cannot be made.
 */
#include "standin/drawing_frame.h"

#include <stdexcept>

namespace tolvane::standin {
namespace {

constexpr wchar_t kClassName[] = L"TolvaneStandInDrawing";

LRESULT CALLBACK FrameProcedure(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
  // The MDI client needs every message of its child, these two included.
  LRESULT result = DefMDIChildProcW(frame, message, wParam, lParam);
  // Handled after the default processing the MDI client relies on.
  if (message == WM_SIZE) FitViewToFrame(frame);
  if (message == WM_SETFOCUS) {
    if (HWND view = GetWindow(frame, GW_CHILD)) SetFocus(view);
  }
  return result;
}

void RegisterFrameClass(HINSTANCE instance) {
  WNDCLASSEXW frameClass = {};
  frameClass.cbSize = sizeof frameClass;
  // An earlier frame already registered the class; registering it again would fail, so it is
  // skipped.
  if (GetClassInfoExW(instance, kClassName, &frameClass)) return;
  frameClass.lpfnWndProc = FrameProcedure;
  frameClass.hInstance = instance;
  frameClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  frameClass.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
  frameClass.lpszClassName = kClassName;
  RegisterClassExW(&frameClass);
}

}  // namespace

HWND CreateDrawingFrame(HWND mdiClient, const wchar_t* title) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterFrameClass(instance);
  MDICREATESTRUCTW create = {};
  create.szClass = kClassName;
  create.szTitle = title;
  create.hOwner = instance;
  create.x = create.y = create.cx = create.cy = CW_USEDEFAULT;
  // Opens maximised inside the client, with the default position and size otherwise.
  create.style = WS_MAXIMIZE;
  HWND frame = reinterpret_cast<HWND>(
      SendMessageW(mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
  if (!frame) throw std::runtime_error("the drawing window could not be created");
  return frame;
}

void FitViewToFrame(HWND frame) {
  HWND view = GetWindow(frame, GW_CHILD);
  if (!view) return;
  RECT client;
  GetClientRect(frame, &client);
  // The client rectangle starts at 0,0, so right and bottom are its width and height.
  MoveWindow(view, 0, 0, client.right, client.bottom, TRUE);
}

}  // namespace tolvane::standin
