// The Windows user interface as the core sees it: the cursor, the keys, windows and their messages.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace tolvane {

class Desktop {
 public:
  virtual ~Desktop() = default;

  // Read once at start-up.
  virtual std::int32_t TwipsPerPixelX() = 0;
  virtual std::int32_t TwipsPerPixelY() = 0;
  virtual bool ButtonsSwapped() = 0;
  // The primary monitor's whole screen.
  virtual Rect ScreenRect() = 0;
  virtual std::uint32_t TickCount() = 0;

  // Monitors. The work area (the screen less the task bar) of the monitor that holds the point, or
  // of the one that holds the larger part of the window; the nearest monitor when none does, the
  // primary one for no window.
  virtual Rect WorkAreaAt(Point point) = 0;
  virtual Rect WorkAreaOf(WindowHandle window) = 0;

  // Cursor and keys.
  virtual Point CursorPosition() = 0;
  // GetAsyncKeyState of a virtual key: true while it is down.
  virtual bool KeyDown(int virtualKey) = 0;
  // How the system's sorted lists order two texts, letter case ignored: below, at or above 0.
  virtual int CompareText(const std::string& a, const std::string& b) = 0;
  // GetKeyNameText of a key message's lParam (a buffer of `size` characters; raw text).
  virtual std::string KeyNameText(std::int32_t lParam, long size) = 0;
  // MapVirtualKey from a scan code to a virtual key.
  virtual int ScanCodeToVirtualKey(int scanCode) = 0;

  // Windows.
  virtual bool IsWindow(WindowHandle window) = 0;
  virtual WindowHandle Parent(WindowHandle window) = 0;
  virtual WindowHandle Owner(WindowHandle window) = 0;
  virtual std::string Title(WindowHandle window) = 0;
  virtual std::string ClassName(WindowHandle window) = 0;
  // The first child of `parent` with the class `className`; 0 when none.
  virtual WindowHandle FindChild(WindowHandle parent, const std::string& className) = 0;
  virtual Rect WindowRect(WindowHandle window) = 0;
  virtual void MoveWindow(WindowHandle window, const Rect& rect) = 0;
  virtual bool PostMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                           std::intptr_t lParam) = 0;
  virtual std::intptr_t SendMessage(WindowHandle window, std::uint32_t message,
                                    std::uintptr_t wParam, std::intptr_t lParam) = 0;
  // Into the topmost band, neither moved nor sized.
  virtual void MakeTopmost(WindowHandle window) = 0;
  // Attach to the foreground window's input, make `window` the foreground, detach, bring to top.
  virtual void ForceForeground(WindowHandle window) = 0;
};

}  // namespace tolvane
