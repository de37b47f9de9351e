// The desktop's work areas on the real system. Wine here shows one monitor, so every point and
// every window has the work area the system keeps for the primary monitor; a point or a window
// beyond every monitor takes the nearest one's rather than none.
#include <gtest/gtest.h>

#include "win32/win_desktop.h"
#include "win32/win_handle.h"

namespace tolvane {
namespace {

Rect SystemWorkArea() {
  RECT area = {};
  EXPECT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0));
  return Rect{area.left, area.top, area.right, area.bottom};
}

TEST(WinDesktop, WorkAreasOfPointsAndWindowsAreTheMonitorsEvenFarOutsideIt) {
  WinDesktop desktop;
  const Rect work = SystemWorkArea();
  ASSERT_GT(work.right - work.left, 0);
  for (Point point : {Point{work.left + 10, work.top + 10}, Point{work.right - 1, work.bottom - 1},
                      Point{-30000, -30000}, Point{30000, 30000}}) {
    SCOPED_TRACE(::testing::Message() << point.x << "," << point.y);
    EXPECT_EQ(desktop.WorkAreaAt(point), work);
  }
  HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 100, 100, 300, 200,
                                nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(desktop.WorkAreaOf(ToWindowHandle(window)), work);
  SetWindowPos(window, nullptr, 30000, 30000, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(desktop.WorkAreaOf(ToWindowHandle(window)), work);
  DestroyWindow(window);
  // No window, or one that is gone: the primary monitor's.
  EXPECT_EQ(desktop.WorkAreaOf(ToWindowHandle(window)), work);
  EXPECT_EQ(desktop.WorkAreaOf(0), work);
}

}  // namespace
}  // namespace tolvane
