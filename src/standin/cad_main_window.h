// The CAD's main window, found by its class name: an MDI frame holding the MDI client with the
// drawings above the command-line area, and the window requests of the component arrive at.
#pragma once

#include <functional>

#include "win32/message_window.h"

namespace tolvane::standin {

class CadMainWindow : public MessageWindow {
 public:
  using RequestHandler = std::function<LRESULT(WPARAM replyWindow, const COPYDATASTRUCT&)>;

  CadMainWindow();

  HWND MdiClient() const { return mdiClient_; }
  // The window along the bottom, and how tall it is.
  void PlaceCommandLine(HWND commandLine, int height);
  // Where the keyboard focus goes when the main window gets it.
  void SetFocusTarget(HWND view) { focusTarget_ = view; }
  void OnRequest(RequestHandler handler) { onRequest_ = std::move(handler); }

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Layout();

  HWND mdiClient_ = nullptr;
  HWND commandLine_ = nullptr;
  int commandLineHeight_ = 0;
  HWND focusTarget_ = nullptr;
  RequestHandler onRequest_;
};

}  // namespace tolvane::standin
