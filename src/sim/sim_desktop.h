// A desktop in memory: a tree of windows with titles, classes and places, the cursor, the keys
// held down, and every message posted or sent.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "platform/desktop.h"

namespace tolvane::sim {

struct SimWindow {
  WindowHandle parent = 0;
  WindowHandle owner = 0;
  std::string title;
  std::string className;
  Rect rect;
  bool topmost = false;
};

struct SentMessage {
  WindowHandle window = 0;
  std::uint32_t message = 0;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
  bool posted = false;
};

class SimDesktop : public Desktop {
 public:
  WindowHandle CreateWindow(SimWindow window);
  void DestroyWindow(WindowHandle window);
  const SimWindow* Window(WindowHandle window) const;
  void SetCursor(Point point) { cursor_ = point; }
  void SetKeyDown(int virtualKey, bool down);
  void SetButtonsSwapped(bool swapped) { buttonsSwapped_ = swapped; }
  void SetTickCount(std::uint32_t ticks) { ticks_ = ticks; }
  WindowHandle Foreground() const { return foreground_; }
  const std::vector<SentMessage>& Messages() const { return messages_; }

  std::int32_t TwipsPerPixelX() override { return 15; }
  std::int32_t TwipsPerPixelY() override { return 15; }
  bool ButtonsSwapped() override { return buttonsSwapped_; }
  Rect WorkArea() override { return {0, 0, 1280, 984}; }
  Rect ScreenRect() override { return {0, 0, 1280, 1024}; }
  std::uint32_t TickCount() override { return ticks_; }
  Point CursorPosition() override { return cursor_; }
  bool KeyDown(int virtualKey) override { return keysDown_.count(virtualKey) > 0; }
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
  std::map<WindowHandle, SimWindow> windows_;
  WindowHandle nextHandle_ = 0x20000;
  Point cursor_;
  std::set<int> keysDown_;
  bool buttonsSwapped_ = false;
  std::uint32_t ticks_ = 0;
  WindowHandle foreground_ = 0;
  std::vector<SentMessage> messages_;
};

}  // namespace tolvane::sim
