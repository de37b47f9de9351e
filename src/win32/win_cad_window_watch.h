// The destruction of the CAD's main window, learnt at once: the hook library, set with
// WH_CALLWNDPROC on the window's thread (here or by the helper of the other bitness), sees the window's WM_DESTROY inside the CAD's process and
// posts word of it to this object's hidden window. (The system's window events would do on
// Windows, but Wine raises none for a destroyed window.)
#pragma once

#include <functional>

#include "platform/window_hook.h"
#include "win32/hook_site.h"
#include "win32/message_window.h"

namespace tolvane {

class WinCadWindowWatch : public CadWindowWatch, private MessageWindow {
 public:
  WinCadWindowWatch();
  ~WinCadWindowWatch() override { Stop(); }

  // Throws when the library cannot be loaded or the window's thread cannot be hooked.
  void Watch(WindowHandle window, std::function<void()> onDestroyed) override;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Stop();

  // Where the hook is set, while it is.
  HookSite* site_ = nullptr;
  std::uintptr_t hook_ = 0;
  HWND window_ = nullptr;
  std::function<void()> onDestroyed_;
};

}  // namespace tolvane
