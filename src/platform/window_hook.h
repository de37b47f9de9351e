// The CAD's input thread and main window, watched from outside the CAD's process.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/hook_interest.h"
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

// The library that the hook runs from cannot be used: not where the program looks for it, or
// there but not loadable (damaged, or built for another system).
class HookLibraryError : public std::runtime_error {
 public:
  HookLibraryError(std::string path, bool found)
      : std::runtime_error("the hook library cannot be used"), path_(std::move(path)),
        found_(found) {}
  // The full path where it was looked for.
  const std::string& Path() const { return path_; }
  bool Found() const { return found_; }

 private:
  std::string path_;
  bool found_;
};

class WindowHook {
 public:
  virtual ~WindowHook() = default;
  // Offers the keyboard and mouse messages of `threadId` that the interest asks for to
  // `onMessage`; replaces an earlier hook. Throws HookLibraryError when the hook's library cannot
  // be used. A busy, hung or vanished program costs the thread at most one wait for an answer: the
  // messages pass unoffered until the program answers again.
  virtual void SwitchOn(std::uint32_t threadId, std::function<void(HookMessage&)> onMessage) = 0;
  // Tolerates a hook that is off already or that the system removed.
  virtual void SwitchOff() = 0;
  // Which messages are offered (kOffer… of platform/hook_interest.h; kOfferAll until told):
  // effective at once, and kept for every later SwitchOn.
  virtual void SetInterest(std::uint32_t interest) = 0;
  // Asked while the callback runs: false once the hooked thread has stopped waiting for the answer
  // and passed the message on as it was, so that acting on it would give the thread both the
  // message and its replacement.
  virtual bool OfferAwaited() const = 0;
};

class CadWindowWatch {
 public:
  virtual ~CadWindowWatch() = default;
  // Reports the destruction of `window` at once; window 0 stops watching.
  virtual void Watch(WindowHandle window, std::function<void()> onDestroyed) = 0;
};

}  // namespace tolvane
