// The destruction of the CAD's main window, learnt at once from the system's window events
// (the CAD is another process, so its window cannot be subclassed from here).
#pragma once

#include <functional>

#include "platform/window_hook.h"
#include "win32/windows_api.h"

namespace tolvane {

class WinCadWindowWatch : public CadWindowWatch {
 public:
  WinCadWindowWatch();
  ~WinCadWindowWatch() override;
  WinCadWindowWatch(const WinCadWindowWatch&) = delete;
  WinCadWindowWatch& operator=(const WinCadWindowWatch&) = delete;

  void Watch(WindowHandle window, std::function<void()> onDestroyed) override;

 private:
  static void CALLBACK OnEvent(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object,
                               LONG child, DWORD thread, DWORD time);
  void Stop();

  // The event procedure has no context argument; the program has one watch.
  static WinCadWindowWatch* instance_;

  HWINEVENTHOOK hook_ = nullptr;
  HWND window_ = nullptr;
  std::function<void()> onDestroyed_;
};

}  // namespace tolvane
