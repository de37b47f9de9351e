// The CAD's input thread and main window, watched from outside the CAD's process.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/types.h"

namespace tolvane {

// One keyboard or mouse message of the hooked thread, offered before the thread sees it. Setting
// `message` to 0 swallows it; `wParam` may be changed.
struct HookMessage {
  WindowHandle window = 0;
  std::uint32_t message = 0;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
};

class WindowHook {
 public:
  virtual ~WindowHook() = default;
  // Offers every keyboard and mouse message of `threadId` to `onMessage`; replaces an earlier hook.
  virtual void SwitchOn(std::uint32_t threadId, std::function<void(HookMessage&)> onMessage) = 0;
  // Tolerates a hook that is off already or that the system removed.
  virtual void SwitchOff() = 0;
};

class CadWindowWatch {
 public:
  virtual ~CadWindowWatch() = default;
  // Reports the destruction of `window` at once; window 0 stops watching.
  virtual void Watch(WindowHandle window, std::function<void()> onDestroyed) = 0;
};

}  // namespace tolvane
