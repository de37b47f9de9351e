// frmBatch "連続処理": the batch names in the "File" combo beside the tools "Edit", "Explorer" and
// "Debug", and below them the place where drawings are dropped, which says what the window does.
// It sits at the lower-right corner of the work area, above other windows.
#pragma once

#include "batch/batch_runner.h"
#include "win32/message_window.h"

namespace tolvane {

struct App;

class BatchWindow : public BatchView, private MessageWindow {
 public:
  explicit BatchWindow(App& app);
  ~BatchWindow() override;

  using MessageWindow::Handle;
  // Shows the window modally over `owner`, in the lower-right corner of the owner's monitor (of
  // the CAD's when there is no owner), until it closes; true when a run started the CAD and saw it
  // end.
  bool RunModal(HWND owner, HWND cadWindow);

  void ShowBatchNames(const std::vector<std::string>& names, int selected) override;
  void SetInfo(const std::string& text) override;
  void AcceptDrops(bool accept) override;
  void SetEnabled(bool enabled) override;
  std::optional<std::string> ChooseOutputFolder() override;
  void Close() override;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnCommand(int id);
  // The files dropped on the window, which becomes their drop target once there is a batch file.
  void esyDrop(HDROP drop);
  // The "File" combo's text: the batch chosen.
  std::string BatchName() const;

  BatchRunner runner_;
  HFONT font_ = nullptr;
  HBRUSH dropBrush_ = nullptr;
  HWND file_ = nullptr;
  HWND debug_ = nullptr;
  HWND lblInfo_ = nullptr;
  bool acceptsDrops_ = false;
  bool closed_ = false;
};

}  // namespace tolvane
