/*
 * Routes a window's messages to a C++ object. Create registers the class on first use and passes
 * `this` as the creation parameter. Procedure stores that pointer in the window's user data at
 * WM_NCCREATE and sends every later message through RunGuarded to the virtual HandleMessage. The
 * pointer is cleared at WM_NCDESTROY and in the destructor. From then on messages go to the
 * default procedure, and the object no longer holds the handle.
 */
#include "win32/message_window.h"

#include <stdexcept>

#include "core/guard.h"

namespace tolvane {

MessageWindow::~MessageWindow() {
  if (!window_) return;
  // The derived part is gone already: its messages must not reach it while the window dies.
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

void MessageWindow::Create(const wchar_t* className, const wchar_t* title, DWORD style,
                           DWORD extendedStyle, int width, int height, HWND parent) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  // An existing registration of the name is reused as it is, so only a name not yet registered
  // gets this procedure, the arrow cursor and the button-face background.
  if (!GetClassInfoExW(instance, className, &windowClass)) {
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
  }
  CreateWindowExW(extendedStyle, className, title, style, CW_USEDEFAULT, CW_USEDEFAULT, width,
                  height, parent, nullptr, instance, this);
  // window_ is filled only in Procedure at WM_NCCREATE and emptied again at WM_NCDESTROY. A null
  // here therefore means no window exists, whichever step of creation failed.
  if (!window_) throw std::runtime_error("window could not be created");
}

LRESULT MessageWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK MessageWindow::Procedure(HWND window, UINT message, WPARAM wParam,
                                          LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    auto* self = static_cast<MessageWindow*>(create->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  // Messages that arrive before WM_NCCREATE, or after the pointer was cleared, find 0 here and get
  // the default handling without touching any object.
  auto* self = reinterpret_cast<MessageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  LRESULT result = 0;
  RunGuarded([&] { result = self->HandleMessage(message, wParam, lParam); });
  if (message == WM_NCDESTROY) {
    // Destroyed from outside: the object must not destroy a handle that may be reused.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->window_ = nullptr;
  }
  return result;
}

}  // namespace tolvane
