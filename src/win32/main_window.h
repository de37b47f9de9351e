// frmMain: the hidden main window. Its client area is the command box, a text box (txtCommand)
// above a list box (lstCommand), shown at the cursor on demand.
#pragma once

#include <functional>

#include "core/command_box_layout.h"
#include "win32/message_window.h"

namespace tolvane {

class MainWindow : public CommandBoxLayoutView, private MessageWindow {
 public:
  // `onSystemShutdown` unloads the program when the session ends.
  explicit MainWindow(std::function<void()> onSystemShutdown);
  ~MainWindow() override;

  using MessageWindow::Handle;

  // The command box's layout, in pixels of the client area.
  int InnerWidth() override;
  int InnerHeight() override;
  int ListTop() override;
  void SetTextBoxWidth(int width) override;
  int SetListBoxSize(int width, int height) override;
  void MakeWindowShorter(int by) override;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void CreateControls();

  std::function<void()> onSystemShutdown_;
  HFONT font_ = nullptr;
  HWND txtCommand_ = nullptr;
  HWND lstCommand_ = nullptr;
};

}  // namespace tolvane
