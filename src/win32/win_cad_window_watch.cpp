#include "win32/win_cad_window_watch.h"

#include <stdexcept>

#include "core/guard.h"
#include "win32/hook/hook_protocol.h"
#include "win32/win_handle.h"

namespace tolvane {

WinCadWindowWatch::WinCadWindowWatch() {
  Create(L"Tolvane.CadWindowWatch", L"", 0, 0, 0, 0, HWND_MESSAGE);
  // The word comes from the CAD's process, which may run at a lower integrity level than Tolvane.
  ChangeWindowMessageFilterEx(Handle(), hook::kWatchedWindowDestroyed, MSGFLT_ALLOW, nullptr);
}

void WinCadWindowWatch::Watch(WindowHandle window, std::function<void()> onDestroyed) {
  Stop();
  if (window == 0) return;
  HWND watched = ToHwnd(window);
  DWORD thread = GetWindowThreadProcessId(watched, nullptr);
  if (thread == 0) throw std::runtime_error("the window is gone already");
  HookSite& site = HookSiteFor(thread);
  site_ = &site;
  hook_ = site.SetHook(HookKind::WindowCalls, thread);
  if (!hook_) {
    Stop();
    throw std::runtime_error("the window's thread could not be hooked");
  }
  window_ = watched;
  onDestroyed_ = std::move(onDestroyed);
  site.SetWatch(watched, Handle());
}

void WinCadWindowWatch::Stop() {
  if (site_) {
    // The system removes the hook itself when the window's thread ends: a failure here is
    // expected.
    site_->RemoveHook(hook_);
    site_->SetWatch(nullptr, nullptr);
  }
  site_ = nullptr;
  hook_ = 0;
  window_ = nullptr;
  onDestroyed_ = nullptr;
}

LRESULT WinCadWindowWatch::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != hook::kWatchedWindowDestroyed) {
    return MessageWindow::HandleMessage(message, wParam, lParam);
  }
  // Word of a window watched before the last Watch call is stale.
  if (!window_ || reinterpret_cast<HWND>(wParam) != window_) return 0;
  std::function<void()> onDestroyed = std::move(onDestroyed_);
  Stop();
  RunGuarded([&] {
    if (onDestroyed) onDestroyed();
  });
  return 0;
}

}  // namespace tolvane
