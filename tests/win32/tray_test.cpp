// The notification-area icon: added, switched and removed through the shell, and the shell's
// callback message handed to the program.
#include <gtest/gtest.h>

#include <vector>

#include "win32/resources/resource_ids.h"
#include "win32/win_tray.h"

namespace tolvane {
namespace {

// Whether the shell knows the icon: only an icon it has accepts a change.
bool ShellHasIcon(const WinTray& tray) {
  NOTIFYICONDATAW probe = {};
  probe.cbSize = sizeof probe;
  probe.hWnd = tray.Handle();
  probe.uID = WinTray::kIconId;
  return Shell_NotifyIconW(NIM_MODIFY, &probe) != FALSE;
}

TEST(WinTray, TheIconIsAddedSwitchedAndRemoved) {
  WinTray tray;
  tray.Add(TrayPicture::Idle, "Tolvane", [](std::uint32_t) {});
  EXPECT_TRUE(ShellHasIcon(tray));

  tray.Modify(TrayPicture::Linked);
  tray.Modify(TrayPicture::Idle);
  EXPECT_TRUE(ShellHasIcon(tray));

  tray.Remove();
  EXPECT_FALSE(ShellHasIcon(tray));
  tray.Remove();
  tray.Modify(TrayPicture::Linked);
  EXPECT_FALSE(ShellHasIcon(tray)) << "a change after removal brought the icon back";
}

TEST(WinTray, MouseMessagesOnTheIconReachTheProgramWhileItIsThere) {
  WinTray tray;
  std::vector<std::uint32_t> received;
  tray.Add(TrayPicture::Idle, "Tolvane", [&](std::uint32_t mouseMessage) {
    received.push_back(mouseMessage);
    if (mouseMessage == WM_LBUTTONDBLCLK) throw std::runtime_error("handler failed");
  });

  for (LPARAM mouseMessage : {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_LBUTTONDBLCLK}) {
    SendMessageW(tray.Handle(), WinTray::kCallbackMessage, WinTray::kIconId, mouseMessage);
  }
  EXPECT_EQ(received, (std::vector<std::uint32_t>{513, 516, 515}));

  tray.Remove();
  SendMessageW(tray.Handle(), WinTray::kCallbackMessage, WinTray::kIconId, WM_LBUTTONDOWN);
  EXPECT_EQ(received.size(), 3u) << "a message reached the program after the icon was removed";
}

TEST(WinTray, TheIconComesBackWhenTheTaskBarIsCreatedAgain) {
  WinTray tray;
  tray.Add(TrayPicture::Linked, "Tolvane", [](std::uint32_t) {});
  // The shell of a restarted task bar has forgotten the icon.
  NOTIFYICONDATAW forget = {};
  forget.cbSize = sizeof forget;
  forget.hWnd = tray.Handle();
  forget.uID = WinTray::kIconId;
  Shell_NotifyIconW(NIM_DELETE, &forget);
  ASSERT_FALSE(ShellHasIcon(tray));

  SendMessageW(tray.Handle(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  EXPECT_TRUE(ShellHasIcon(tray));
}

}  // namespace
}  // namespace tolvane

// The tray's small icon is drawn for every DPI from 96 to 192 (16 to 32 pixels, by 4), and the
// large one up to 48: the system would otherwise scale another size, blurred.
TEST(WinTray, EachPictureHasAnImageOfEverySizeTheTrayAsksFor) {
  for (int id : {IDI_TRAY_NOT_LINKED, IDI_TRAY_LINKED}) {
    HRSRC group = FindResourceW(nullptr, MAKEINTRESOURCEW(id), RT_GROUP_ICON);
    ASSERT_NE(group, nullptr);
    auto* directory = static_cast<BYTE*>(LockResource(LoadResource(nullptr, group)));
    for (int size : {16, 20, 24, 32, 40, 48}) {
      SCOPED_TRACE(size);
      int best = LookupIconIdFromDirectoryEx(directory, TRUE, size, size, LR_DEFAULTCOLOR);
      HRSRC image = FindResourceW(nullptr, MAKEINTRESOURCEW(best), RT_ICON);
      ASSERT_NE(image, nullptr);
      // A 32-bit icon image starts with its bitmap header: width, then twice the height.
      auto* header = static_cast<BITMAPINFOHEADER*>(LockResource(LoadResource(nullptr, image)));
      EXPECT_EQ(header->biWidth, size);
    }
  }
}
