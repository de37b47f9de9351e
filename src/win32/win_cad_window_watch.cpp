#include "win32/win_cad_window_watch.h"

#include "core/guard.h"

namespace tolvane {

WinCadWindowWatch* WinCadWindowWatch::instance_ = nullptr;

WinCadWindowWatch::WinCadWindowWatch() { instance_ = this; }

WinCadWindowWatch::~WinCadWindowWatch() {
  Stop();
  instance_ = nullptr;
}

void WinCadWindowWatch::Watch(WindowHandle window, std::function<void()> onDestroyed) {
  Stop();
  if (window == 0) return;
  window_ = reinterpret_cast<HWND>(window);
  onDestroyed_ = std::move(onDestroyed);
  DWORD process = 0;
  GetWindowThreadProcessId(window_, &process);
  // Out of context: the events arrive through this thread's message loop, never inside the CAD.
  hook_ = SetWinEventHook(EVENT_OBJECT_DESTROY, EVENT_OBJECT_DESTROY, nullptr, OnEvent, process, 0,
                          WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
}

void WinCadWindowWatch::Stop() {
  if (hook_) UnhookWinEvent(hook_);
  hook_ = nullptr;
  window_ = nullptr;
  onDestroyed_ = nullptr;
}

void CALLBACK WinCadWindowWatch::OnEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object,
                                         LONG, DWORD, DWORD) {
  WinCadWindowWatch* watch = instance_;
  if (!watch || event != EVENT_OBJECT_DESTROY || object != OBJID_WINDOW ||
      window != watch->window_) {
    return;
  }
  std::function<void()> onDestroyed = std::move(watch->onDestroyed_);
  watch->Stop();
  RunGuarded([&] {
    if (onDestroyed) onDestroyed();
  });
}

}  // namespace tolvane
