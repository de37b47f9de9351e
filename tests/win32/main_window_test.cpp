// The main window: the command box's layout and its close box.
#include <gtest/gtest.h>

#include "core/command_box_layout.h"
#include "win32/main_window.h"

namespace tolvane {
namespace {

// Gives the first child of the class in the parent's client coordinates. GetWindowRect reports
// screen coordinates, and MapWindowPoints converts both corners at once by reading the RECT as two
// POINTs.
RECT ChildRect(HWND window, const wchar_t* className) {
  HWND child = FindWindowExW(window, nullptr, className, nullptr);
  RECT rect = {};
  GetWindowRect(child, &rect);
  MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

RECT ClientRect(HWND window) {
  RECT rect = {};
  GetClientRect(window, &rect);
  return rect;
}

TEST(MainWindow, TheListEndsAtTheBottomOfTheClientAreaAfterLayout) {
  MainWindow window([] {});
  HWND handle = window.Handle();
  int rowHeight = static_cast<int>(
      SendMessageW(FindWindowExW(handle, nullptr, L"LISTBOX", nullptr), LB_GETITEMHEIGHT, 0, 0));
  // A height of at least 2 keeps rowHeight / 2 above zero, so the three extras stay distinct.
  ASSERT_GT(rowHeight, 1);

  // Sized so the list would have to take half a row more than whole rows give.
  for (int extra : {0, rowHeight / 2, rowHeight - 1}) {
    RECT frame = {};
    GetWindowRect(handle, &frame);
    int listTop = ChildRect(handle, L"LISTBOX").top;
    // Frame height minus client height. The requested height then leaves a client area of listTop
    // + 6 rows + extra + 4; with rows of 16 and extra 8 that is listTop + 108.
    int nonClient = (frame.bottom - frame.top) - ClientRect(handle).bottom;
    SetWindowPos(handle, nullptr, 0, 0, 300, nonClient + listTop + 6 * rowHeight + extra + 4,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    LayOutCommandBox(window);

    RECT client = ClientRect(handle);
    RECT list = ChildRect(handle, L"LISTBOX");
    RECT text = ChildRect(handle, L"EDIT");
    // The list must still reach the client bottom when the height is not a whole number of rows,
    // as with extra of rowHeight - 1.
    EXPECT_EQ(list.bottom, client.bottom) << "extra " << extra;
    EXPECT_EQ(list.right - list.left, client.right) << "extra " << extra;
    EXPECT_EQ(text.right - text.left, client.right) << "extra " << extra;
  }
}

TEST(MainWindow, TheCloseBoxOnlyHidesTheWindow) {
  MainWindow window([] {});
  ShowWindow(window.Handle(), SW_SHOWNOACTIVATE);

  SendMessageW(window.Handle(), WM_CLOSE, 0, 0);

  EXPECT_TRUE(IsWindow(window.Handle()));
  EXPECT_FALSE(IsWindowVisible(window.Handle()));
}

TEST(MainWindow, TheEndOfTheSessionUnloadsTheProgram) {
  int unloads = 0;
  MainWindow window([&] { ++unloads; });

  // A wParam of FALSE means the session goes on, so nothing may unload. TRUE must unload exactly
  // once.
  SendMessageW(window.Handle(), WM_ENDSESSION, FALSE, 0);
  EXPECT_EQ(unloads, 0);
  SendMessageW(window.Handle(), WM_ENDSESSION, TRUE, 0);
  EXPECT_EQ(unloads, 1);
}

}  // namespace
}  // namespace tolvane
