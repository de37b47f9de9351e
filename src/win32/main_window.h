// frmMain: the hidden main window. Its client area is the command box, a text box (txtCommand)
// above a list box (lstCommand), shown at the cursor on demand.
#pragma once

#include <functional>

#include "input/command_box.h"
#include "win32/message_window.h"
#include "win32/window_dpi.h"

namespace tolvane {

// What the user does in the command box, handed to the core.
struct CommandBoxEvents {
  std::function<void()> onTextChanged;
  // A key about to reach the text box or the list; true drops it.
  std::function<bool(int virtualKey)> onKey;
  std::function<void()> onDoubleClick;
};

class MainWindow : public CommandBoxView, private MessageWindow {
 public:
  // `onSystemShutdown` unloads the program when the session ends.
  explicit MainWindow(std::function<void()> onSystemShutdown);
  ~MainWindow() override;

  using MessageWindow::Handle;
  void SetEvents(CommandBoxEvents events) { events_ = std::move(events); }

  // The command box's layout, in pixels of the client area.
  int InnerWidth() override;
  int InnerHeight() override;
  int ListTop() override;
  void SetTextBoxWidth(int width) override;
  int SetListBoxSize(int width, int height) override;
  void MakeWindowShorter(int by) override;

  // The command box's contents and place (twips for the place).
  void ClearItems() override;
  void AddItem(const std::string& text, int entry) override;
  int ItemCount() override;
  std::string ItemText(int index) override;
  int ItemEntry(int index) override;
  int FindPrefix(const std::string& prefix) override;
  int Selection() override;
  void Select(int index) override;
  void ScrollToTop(int index) override;
  std::string Text() override;
  void SetText(const std::string& text, int caret) override;
  Rect Bounds() override;
  void MoveTo(int left, int top) override;
  void Show() override;
  WindowHandle Window() override;
  void Close() override;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void CreateControls();
  // The font given to the text box and the list, and the two placed one over the other.
  void PlaceControls();
  void ChangeDpi(UINT dpi, const RECT& suggested);
  // The text box and the list pass their keys here first.
  static LRESULT CALLBACK ControlProcedure(HWND control, UINT message, WPARAM wParam,
                                           LPARAM lParam);
  void Subclass(HWND control);

  std::function<void()> onSystemShutdown_;
  CommandBoxEvents events_;
  WNDPROC textProcedure_ = nullptr;
  WNDPROC listProcedure_ = nullptr;
  int twipsPerPixelX_;
  int twipsPerPixelY_;
  UINT dpi_ = kDefaultDpi;
  HFONT font_ = nullptr;
  HWND txtCommand_ = nullptr;
  HWND lstCommand_ = nullptr;
  // 0 unless started for the benchmark of a busy Tolvane (win32/test_stall.h).
  UINT testStall_ = 0;
};

}  // namespace tolvane
