// A dialog of the program: a window of real controls above all others, run modally over its owner
// until a button ends it. Made hidden, so a test can drive its controls without the modal loop.
#pragma once

#include <string>

#include "win32/message_window.h"

namespace tolvane {

class ModalDialog : private MessageWindow {
 public:
  ~ModalDialog() override;

  using MessageWindow::Handle;
  // Shows the dialog centred on the work area of its owner's monitor (of the CAD's when it has no
  // owner), the owner disabled, until it ends; its result.
  int RunModal(HWND owner, HWND cadWindow = nullptr);
  int Result() const { return result_; }

 protected:
  // The client area's size in pixels; the dialog ends with IDCANCEL unless a button says else.
  ModalDialog(const wchar_t* className, const std::string& title, int clientWidth,
              int clientHeight);

  // A control at its place in the client area.
  HWND AddControl(const wchar_t* className, const std::string& text, DWORD style, int x, int y,
                  int width, int height, int id = 0);
  void EndDialog(int result);
  // A button or a control's notification; IDCANCEL (also Esc and the close box) ends the dialog.
  virtual void OnCommand(int id, int notification);

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  HFONT font_ = nullptr;
  int result_ = IDCANCEL;
  bool ended_ = false;
};

}  // namespace tolvane
