// The notification-area icon on Shell_NotifyIconW. A hidden window of its own receives the icon's
// callback message and the shell's "taskbar created" broadcast, after which the icon is added
// again (the shell forgets its icons when it restarts, or was not up yet when the program began).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/tray.h"
#include "win32/message_window.h"

namespace tolvane {

class WinTray : public Tray, private MessageWindow {
 public:
  // The message the shell sends for mouse activity on the icon: the first user message plus one.
  static constexpr UINT kCallbackMessage = WM_USER + 1;
  static constexpr UINT kIconId = 1;

  WinTray();
  ~WinTray() override;

  // A failed addition leaves the program running without an icon.
  void Add(TrayPicture picture, const std::string& tip,
           std::function<void(std::uint32_t mouseMessage)> onMessage) override;
  void Modify(TrayPicture picture) override;
  // Safe when the icon is gone already.
  void Remove() override;

  // The window the shell reports to.
  using MessageWindow::Handle;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The icon's callback message, caught on this window, with the mouse message it carries.
  void sbcTray(std::uint32_t mouseMessage);
  NOTIFYICONDATAW Record() const;
  void AddToShell();

  // The pictures of the icon: while no CAD is linked, and while one is.
  HICON imgTv_;
  HICON imgLT_;
  UINT taskbarCreated_;
  bool wanted_ = false;
  TrayPicture picture_ = TrayPicture::Idle;
  std::wstring tip_;
  std::function<void(std::uint32_t)> onMessage_;
};

}  // namespace tolvane
