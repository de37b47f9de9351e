// frmKeyMap: the key-map learning dialog, a picture of a Japanese keyboard drawn by the program
// with the key to press framed in red, the tools "Back" and "Quit", and a line of advice.
#pragma once

#include "input/key_map_learning.h"
#include "win32/message_window.h"
#include "win32/window_dpi.h"

namespace tolvane {

class KeyMapWindow : public KeyMapLearningView, private MessageWindow {
 public:
  explicit KeyMapWindow(App& app);

  // Shows the dialog modally over `owner` until it closes; the key map is then rebuilt. Centred on
  // the owner's monitor, or on the CAD's when there is no owner.
  void RunModal(HWND owner, HWND cadWindow);

  using MessageWindow::Handle;
  KeyMapLearning& Learning() { return learning_; }

  void ShowFrame(const KeyFrame& frame) override;
  void ShowInformation(const std::string& text) override;
  void Close() override;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The key presses the window receives, each a step of the learning.
  LRESULT sbcMain(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();
  // A length of the picture, laid out for 96 DPI, at the window's DPI.
  int Scaled(int length) const;

  KeyMapLearning learning_;
  HWND back_ = nullptr;
  HWND quit_ = nullptr;
  HWND information_ = nullptr;
  UINT dpi_ = kDefaultDpi;
  HFONT font_ = nullptr;
  KeyFrame frame_{};
  bool closed_ = false;
};

}  // namespace tolvane
