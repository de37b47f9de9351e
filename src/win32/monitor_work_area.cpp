/*
 * Finds the work area of the monitor chosen by a point or a window. When that monitor cannot be
 * asked, it falls back to the system's primary work area and then to the whole primary screen.
 * CenterForm centres a window's outer frame within such an area.
 */
#include "win32/monitor_work_area.h"

namespace tolvane {
namespace {

RECT WorkAreaOf(HMONITOR monitor) {
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  if (monitor && GetMonitorInfoW(monitor, &info)) return info.rcWork;
  // The primary monitor's, as the system keeps it, when the monitor cannot be asked.
  RECT area = {};
  if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) {
    area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  return area;
}

}  // namespace

RECT WorkAreaAtPoint(POINT point) {
  return WorkAreaOf(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST));
}

RECT WorkAreaOfWindow(HWND window) {
  if (!window || !IsWindow(window)) {
    return WorkAreaOf(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY));
  }
  return WorkAreaOf(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

void CenterForm(HWND window, const RECT& work) {
  RECT frame = {};
  GetWindowRect(window, &frame);
  // For example, a 400-wide frame in a work area from x 1920 to 3840 goes to 1920 + (1920 - 400) /
  // 2 = 2680.
  SetWindowPos(window, HWND_TOPMOST,
               work.left + (work.right - work.left - (frame.right - frame.left)) / 2,
               work.top + (work.bottom - work.top - (frame.bottom - frame.top)) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOACTIVATE);
}

RECT DialogWorkArea(HWND owner, HWND cadWindow) {
  return WorkAreaOfWindow(owner && IsWindow(owner) ? owner : cadWindow);
}

}  // namespace tolvane
