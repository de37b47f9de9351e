// The Windows user interface: screen metrics, cursor and keys, windows and their messages.
#pragma once

#include "platform/desktop.h"

namespace tolvane {

class WinDesktop : public Desktop {
 public:
  std::int32_t TwipsPerPixelX() override;
  std::int32_t TwipsPerPixelY() override;
  bool ButtonsSwapped() override;
  Rect ScreenRect() override;
  Rect WorkAreaAt(Point point) override;
  Rect WorkAreaOf(WindowHandle window) override;
  std::uint32_t TickCount() override;

  Point CursorPosition() override;
  bool KeyDown(int virtualKey) override;
  int CompareText(const std::string& a, const std::string& b) override;
  std::string KeyNameText(std::int32_t lParam, long size) override;
  int ScanCodeToVirtualKey(int scanCode) override;

  bool IsWindow(WindowHandle window) override;
  WindowHandle Parent(WindowHandle window) override;
  WindowHandle Owner(WindowHandle window) override;
  std::string Title(WindowHandle window) override;
  std::string ClassName(WindowHandle window) override;
  WindowHandle FindChild(WindowHandle parent, const std::string& className) override;
  Rect WindowRect(WindowHandle window) override;
  void MoveWindow(WindowHandle window, const Rect& rect) override;
  // Unlike SendMessage below, this returns only whether the message could be posted, not the
  // window's answer to it.
  bool PostMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                   std::intptr_t lParam) override;
  std::intptr_t SendMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                            std::intptr_t lParam) override;
  void MakeTopmost(WindowHandle window) override;
  void ForceForeground(WindowHandle window) override;
};

}  // namespace tolvane
