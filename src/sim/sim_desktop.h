// A desktop in memory: its monitors, a tree of windows with titles, classes, places and threads,
// the cursor, the keys and buttons held down, and the messages of each window. A message posted to
// a window of a hooked thread is offered to the hook first, as the system does, then handed to the
// window.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "platform/desktop.h"
#include "platform/window_hook.h"
#include "sim/sim_clock.h"
#include "sim/sim_monitors.h"

namespace tolvane::sim {

struct SimWindow {
  WindowHandle parent = 0;
  WindowHandle owner = 0;
  std::string title;
  std::string className;
  Rect rect;
  std::uint32_t threadId = 0;
  bool topmost = false;
  // What the window does with a message that reaches it; nothing when empty.
  std::function<void(const HookMessage&)> onMessage;
};

struct SentMessage {
  HookMessage message;
  bool posted = false;
};

class SimDesktop : public Desktop {
 public:
  explicit SimDesktop(const SimClock& clock) : clock_(clock) {}

  WindowHandle CreateWindow(SimWindow window);
  // Destroys the window and its children; watchers of a destroyed window are told at once.
  void DestroyWindow(WindowHandle window);
  const SimWindow* Window(WindowHandle window) const;
  void SetCursor(Point point) { cursor_ = point; }
  void SetKeyDown(int virtualKey, bool down);
  void SetButtonsSwapped(bool swapped) { buttonsSwapped_ = swapped; }
  // The primary monitor alone until a test sets others.
  void SetMonitors(std::vector<SimMonitor> monitors) { monitors_.Set(std::move(monitors)); }
  WindowHandle Foreground() const { return foreground_; }
  // Every message posted or sent, in order, as the sender gave it.
  const std::vector<SentMessage>& Messages() const { return messages_; }

  // The hook on a thread's messages, and the watch of a window being destroyed: one of each at a
  // time, a new one replacing the old; window 0 stops watching.
  void SetThreadHook(std::uint32_t threadId, std::function<void(HookMessage&)> onMessage);
  void ClearThreadHook() { hook_ = {}; }
  bool Hooked(std::uint32_t threadId) const { return hook_.onMessage && hook_.threadId == threadId; }
  void WatchDestroy(WindowHandle window, std::function<void()> onDestroyed);

  // Input arriving at a window as the user makes it: offered to the hook, then to the window.
  void Input(HookMessage message);
  // Hands every posted message to its window, through the hook, in order.
  void DeliverPosted();

  std::int32_t TwipsPerPixelX() override { return 15; }
  std::int32_t TwipsPerPixelY() override { return 15; }
  bool ButtonsSwapped() override { return buttonsSwapped_; }
  Rect ScreenRect() override { return monitors_.Primary().screen; }
  Rect WorkAreaAt(Point point) override { return monitors_.At(point).workArea; }
  Rect WorkAreaOf(WindowHandle window) override;
  std::uint32_t TickCount() override { return static_cast<std::uint32_t>(clock_.Now()); }
  Point CursorPosition() override { return cursor_; }
  bool KeyDown(int virtualKey) override { return keysDown_.count(virtualKey) > 0; }
  int CompareText(const std::string& a, const std::string& b) override;
  std::string KeyNameText(std::int32_t lParam, long size) override;
  int ScanCodeToVirtualKey(int scanCode) override;
  bool IsWindow(WindowHandle window) override { return Window(window) != nullptr; }
  WindowHandle Parent(WindowHandle window) override;
  WindowHandle Owner(WindowHandle window) override;
  std::string Title(WindowHandle window) override;
  std::string ClassName(WindowHandle window) override;
  WindowHandle FindChild(WindowHandle parent, const std::string& className) override;
  Rect WindowRect(WindowHandle window) override;
  void MoveWindow(WindowHandle window, const Rect& rect) override;
  bool PostMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                   std::intptr_t lParam) override;
  std::intptr_t SendMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                            std::intptr_t lParam) override;
  void MakeTopmost(WindowHandle window) override;
  void ForceForeground(WindowHandle window) override;

 private:
  struct ThreadHook {
    std::uint32_t threadId = 0;
    std::function<void(HookMessage&)> onMessage;
  };

  void Deliver(HookMessage message, bool throughHook);
  SimWindow* MutableWindow(WindowHandle window);

  const SimClock& clock_;
  std::map<WindowHandle, SimWindow> windows_;
  WindowHandle nextHandle_ = 0x20000;
  Point cursor_;
  std::set<int> keysDown_;
  bool buttonsSwapped_ = false;
  SimMonitors monitors_;
  WindowHandle foreground_ = 0;
  std::vector<SentMessage> messages_;
  std::deque<HookMessage> posted_;
  ThreadHook hook_;
  std::multimap<WindowHandle, std::function<void()>> destroyWatches_;
};

}  // namespace tolvane::sim
