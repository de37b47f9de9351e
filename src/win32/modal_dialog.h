// A dialog of the program: a window of real controls above all others, run modally over its owner
// until a button ends it. Made hidden, so a test can drive its controls without the modal loop.
// Laid out in pixels at 96 DPI and shown at the DPI of its monitor: moved to a monitor of another
// DPI, it takes the size the system suggests and lays its controls and font out again.
#pragma once

#include <string>
#include <vector>

#include "win32/message_window.h"
#include "win32/window_dpi.h"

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
  // The client area's size in pixels at 96 DPI; the dialog ends with IDCANCEL unless a button
  // says else.
  ModalDialog(const wchar_t* className, const std::string& title, int clientWidth,
              int clientHeight);

  // A control at its place in the client area (pixels at 96 DPI), in the dialog's font.
  HWND AddControl(const wchar_t* className, const std::string& text, DWORD style, int x, int y,
                  int width, int height, int id = 0);
  // A control made elsewhere, placed and kept in place as those above.
  void PlaceControl(HWND control, int x, int y, int width, int height);
  // A length laid out for 96 DPI at the dialog's DPI.
  int Scaled(int length) const;
  // After the controls were laid out again for a new DPI.
  virtual void OnDpiChanged() {}
  void EndDialog(int result);
  // A button or a control's notification; IDCANCEL (also Esc and the close box) ends the dialog.
  virtual void OnCommand(int id, int notification);

 private:
  struct PlacedControl {
    HWND control;
    RECT place;  // at 96 DPI
  };

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void ChangeDpi(UINT dpi, const RECT& suggested);

  UINT dpi_ = kDefaultDpi;
  HFONT font_ = nullptr;
  std::vector<PlacedControl> placed_;
  int result_ = IDCANCEL;
  bool ended_ = false;
};

}  // namespace tolvane
