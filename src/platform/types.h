// Plain values that cross the ports.
#pragma once

#include <cstdint>

namespace tolvane {

// A window of the desktop (HWND on Windows); 0 is no window.
using WindowHandle = std::uintptr_t;

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  bool operator==(const Rect&) const = default;
};

}  // namespace tolvane
