#include "sim/sim_desktop.h"

namespace tolvane::sim {
namespace {

// The names and codes of a Japanese 106/109 keyboard's keys that the simulated desktop knows,
// by scan code.
struct SimKey {
  int scanCode;
  int virtualKey;
  const char* name;
};

constexpr SimKey kKeys[] = {
    {0x0B, 0x30, "0"},      {0x02, 0x31, "1"},     {0x0C, 0xBD, "-"},    {0x0D, 0xDE, "^"},
    {0x7D, 0xDC, "\\"},     {0x1A, 0xC0, "@"},     {0x27, 0xBB, ";"},    {0x28, 0xBA, ":"},
    {0x33, 0xBC, ","},      {0x34, 0xBE, "."},     {0x35, 0xBF, "/"},    {0x73, 0xE2, "\\"},
    {0x1E, 0x41, "A"},      {0x1C, 0x0D, "Enter"}, {0x39, 0x20, "Space"}, {0x01, 0x1B, "Esc"},
};

const SimKey* KeyOfScanCode(int scanCode) {
  for (const SimKey& key : kKeys) {
    if (key.scanCode == scanCode) return &key;
  }
  return nullptr;
}

}  // namespace

WindowHandle SimDesktop::CreateWindow(SimWindow window) {
  WindowHandle handle = nextHandle_;
  nextHandle_ += 4;
  windows_[handle] = std::move(window);
  return handle;
}

void SimDesktop::DestroyWindow(WindowHandle window) {
  std::vector<WindowHandle> children;
  for (const auto& [handle, each] : windows_) {
    if (each.parent == window) children.push_back(handle);
  }
  for (WindowHandle child : children) DestroyWindow(child);
  windows_.erase(window);
  if (foreground_ == window) foreground_ = 0;
}

const SimWindow* SimDesktop::Window(WindowHandle window) const {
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

std::string SimDesktop::KeyNameText(std::int32_t lParam, long size) {
  const SimKey* key = KeyOfScanCode((lParam >> 16) & 0xFF);
  std::string name = key ? key->name : "";
  return name.substr(0, static_cast<size_t>(size > 0 ? size - 1 : 0));
}

int SimDesktop::ScanCodeToVirtualKey(int scanCode) {
  const SimKey* key = KeyOfScanCode(scanCode);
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

Rect SimDesktop::WindowRect(WindowHandle window) {
  const SimWindow* found = Window(window);
  return found ? found->rect : Rect{};
}

void SimDesktop::MoveWindow(WindowHandle window, const Rect& rect) {
  auto found = windows_.find(window);
  if (found != windows_.end()) found->second.rect = rect;
}

bool SimDesktop::PostMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                             std::intptr_t lParam) {
  if (!IsWindow(window)) return false;
  messages_.push_back({window, message, wParam, lParam, true});
  return true;
}

std::intptr_t SimDesktop::SendMessage(WindowHandle window, std::uint32_t message,
                                      std::uintptr_t wParam, std::intptr_t lParam) {
  if (IsWindow(window)) messages_.push_back({window, message, wParam, lParam, false});
  return 0;
}

void SimDesktop::MakeTopmost(WindowHandle window) {
  auto found = windows_.find(window);
  if (found != windows_.end()) found->second.topmost = true;
}

void SimDesktop::ForceForeground(WindowHandle window) {
  if (IsWindow(window)) foreground_ = window;
}

}  // namespace tolvane::sim
