// A window whose messages go to a C++ object, each one through the guard so no exception reaches
// the system. Views and hidden helper windows derive from it.
#pragma once

#include "win32/windows_api.h"

namespace tolvane {

class MessageWindow {
 public:
  MessageWindow() = default;
  virtual ~MessageWindow();
  MessageWindow(const MessageWindow&) = delete;
  MessageWindow& operator=(const MessageWindow&) = delete;

  HWND Handle() const { return window_; }

 protected:
  // Creates the window, registering `className` for this procedure the first time. Called from
  // the derived constructor, so messages sent during creation already reach the derived object.
  void Create(const wchar_t* className, const wchar_t* title, DWORD style, DWORD extendedStyle,
              int width, int height, HWND parent);

  // A handler that throws has its action abandoned and the message answers 0.
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
};

}  // namespace tolvane
