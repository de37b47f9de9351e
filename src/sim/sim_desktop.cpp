/*
 * Keeps the simulated desktop's windows keyed by handle, with the foreground window, the keys held
 * down, one thread hook and one destroy watch. Input runs a message through the hook, if it
 * belongs to the hook's thread, and then the target's handler. It then drains the messages that
 * handlers posted meanwhile. SendMessage delivers at once without the hook, and both sent and
 * posted messages are logged in messages_.
 */
#include "sim/sim_desktop.h"

#include "base/text.h"
#include "sim/sim_keyboard.h"

namespace tolvane::sim {

WindowHandle SimDesktop::CreateWindow(SimWindow window) {
  // Handles grow by 4 and nextHandle_ only increases, so a handle is never reused.
  WindowHandle handle = nextHandle_;
  nextHandle_ += 4;
  windows_[handle] = std::move(window);
  return handle;
}

void SimDesktop::DestroyWindow(WindowHandle window) {
  // Children are collected first and destroyed before their parent, so the map is not erased while
  // it is being iterated. Grandchildren go through the same recursion.
  std::vector<WindowHandle> children;
  for (const auto& [handle, each] : windows_) {
    if (each.parent == window) children.push_back(handle);
  }
  for (WindowHandle child : children) DestroyWindow(child);
  // An unknown handle stops here, after any children it named, and runs no watcher.
  if (windows_.erase(window) == 0) return;
  if (foreground_ == window) foreground_ = 0;
  auto [first, last] = destroyWatches_.equal_range(window);
  // Watchers are moved out and erased before they run, so a watcher may call WatchDestroy or
  // DestroyWindow without disturbing this loop.
  std::vector<std::function<void()>> watchers;
  for (auto each = first; each != last; ++each) watchers.push_back(std::move(each->second));
  destroyWatches_.erase(window);
  for (auto& watcher : watchers) watcher();
}

const SimWindow* SimDesktop::Window(WindowHandle window) const {
  auto found = windows_.find(window);
  return found == windows_.end() ? nullptr : &found->second;
}

SimWindow* SimDesktop::MutableWindow(WindowHandle window) {
  auto found = windows_.find(window);
  return found == windows_.end() ? nullptr : &found->second;
}

void SimDesktop::SetKeyDown(int virtualKey, bool down) {
  if (down) {
    keysDown_.insert(virtualKey);
  } else {
    keysDown_.erase(virtualKey);
  }
}

void SimDesktop::SetThreadHook(std::uint32_t threadId,
                               std::function<void(HookMessage&)> onMessage) {
  // Only one hook is kept: a new one replaces the previous one.
  hook_ = {threadId, std::move(onMessage)};
}

void SimDesktop::WatchDestroy(WindowHandle window, std::function<void()> onDestroyed) {
  // Only one watch is kept: each call drops the previous one, and window 0 just clears it.
  destroyWatches_.clear();
  if (window != 0) destroyWatches_.emplace(window, std::move(onDestroyed));
}

void SimDesktop::Input(HookMessage message) {
  Deliver(message, true);
  // Messages that handlers post while running, even during the draining, are delivered here before
  // Input returns.
  DeliverPosted();
}

void SimDesktop::DeliverPosted() {
  while (!posted_.empty()) {
    HookMessage message = posted_.front();
    posted_.pop_front();
    Deliver(message, true);
  }
}

// A message for a window that no longer exists is dropped.
void SimDesktop::Deliver(HookMessage message, bool throughHook) {
  const SimWindow* target = Window(message.window);
  if (!target) return;
  if (throughHook && hook_.onMessage && hook_.threadId == target->threadId) {
    // The hook runs in the program; it may end the link (and the hook) while it looks.
    auto onMessage = hook_.onMessage;
    onMessage(message);
    // The hook can swallow the message by setting its message to 0, or redirect it by changing its
    // window, so the target is looked up again.
    if (message.message == 0) return;
    target = Window(message.window);
    if (!target) return;
  }
  if (target->onMessage) {
    // Copied because the handler may destroy its own window, which would leave target dangling.
    auto onMessage = target->onMessage;
    onMessage(message);
  }
}

// Letters of both cases side by side, everything else by its code.
int SimDesktop::CompareText(const std::string& a, const std::string& b) {
  // Returns the sign of the comparison of the lower-cased texts: "B" against "a" is positive,
  // since "b" sorts after "a".
  return LCase(a).compare(LCase(b));
}

std::string SimDesktop::KeyNameText(std::int32_t lParam, long size) {
  // Bits 16–23 of lParam hold the scan code and bit 24 the extended flag. The name is cut to size
  // − 1 characters, leaving room for a terminator: with size 4, "Enter" gives "Ent", and a size of
  // 1 or less gives an empty name.
  const SimKey* key = KeyByScanCode((lParam >> 16) & 0xFF, (lParam >> 24) & 1);
  std::string name = key ? key->name : "";
  return name.substr(0, static_cast<size_t>(size > 0 ? size - 1 : 0));
}

int SimDesktop::ScanCodeToVirtualKey(int scanCode) {
  // Looks up the non-extended key only; an unknown scan code gives 0.
  const SimKey* key = KeyByScanCode(scanCode, false);
  return key ? key->virtualKey : 0;
}

WindowHandle SimDesktop::Parent(WindowHandle window) {
  const SimWindow* found = Window(window);
  return found ? found->parent : 0;
}

WindowHandle SimDesktop::Owner(WindowHandle window) {
  const SimWindow* found = Window(window);
  return found ? found->owner : 0;
}

std::string SimDesktop::Title(WindowHandle window) {
  const SimWindow* found = Window(window);
  return found ? found->title : std::string();
}

std::string SimDesktop::ClassName(WindowHandle window) {
  const SimWindow* found = Window(window);
  return found ? found->className : std::string();
}

WindowHandle SimDesktop::FindChild(WindowHandle parent, const std::string& className) {
  for (const auto& [handle, window] : windows_) {
    if (window.parent == parent && window.className == className) return handle;
  }
  return 0;
}

Rect SimDesktop::WorkAreaOf(WindowHandle window) {
  const SimWindow* found = Window(window);
  // An unknown window gets the primary monitor's work area.
  return (found ? monitors_.Of(found->rect) : monitors_.Primary()).workArea;
}

Rect SimDesktop::WindowRect(WindowHandle window) {
  const SimWindow* found = Window(window);
  return found ? found->rect : Rect{};
}

void SimDesktop::MoveWindow(WindowHandle window, const Rect& rect) {
  if (SimWindow* found = MutableWindow(window)) found->rect = rect;
}

bool SimDesktop::PostMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                             std::intptr_t lParam) {
  // A posted message is logged with true and waits in posted_ until the next Input drains it. A
  // missing window answers false and logs nothing.
  if (!IsWindow(window)) return false;
  HookMessage posted{window, message, wParam, lParam};
  messages_.push_back({posted, true});
  posted_.push_back(posted);
  return true;
}

std::intptr_t SimDesktop::SendMessage(WindowHandle window, std::uint32_t message,
                                      std::uintptr_t wParam, std::intptr_t lParam) {
  // A sent message is logged with false and reaches the window's handler at once, bypassing the
  // hook. The answer is always 0.
  if (!IsWindow(window)) return 0;
  HookMessage sent{window, message, wParam, lParam};
  messages_.push_back({sent, false});
  Deliver(sent, false);
  return 0;
}

void SimDesktop::MakeTopmost(WindowHandle window) {
  if (SimWindow* found = MutableWindow(window)) found->topmost = true;
}

void SimDesktop::ForceForeground(WindowHandle window) {
  // A handle that is not a window leaves the foreground as it is.
  if (IsWindow(window)) foreground_ = window;
}

}  // namespace tolvane::sim
