// The windows of the keyboard side bound to the core: the command box and the key-map learning.
#include <gtest/gtest.h>

#include "core/app.h"
#include "input/command_box.h"
#include "tests/win32/fake_component.h"
#include "tests/win32/temp_folder.h"
#include "win32/win_host.h"
#include "win32/dispatch.h"
#include "win32/key_map_window.h"
#include "win32/main_window.h"
#include "win32/win_remote_body.h"

namespace tolvane {
namespace {

class InputWindowsTest : public ::testing::Test {
 protected:
  InputWindowsTest() : app_(windows_.host, later_) {
    app_.LocalIniPath = folder_.Path() + "LocalSettings.ini";
    app_.AppTitle = "Tolvane";
  }

  testing::TempFolder folder_;
  WinHost windows_;
  LaterParts later_;
  App app_;
};

TEST_F(InputWindowsTest, TheKeyMapWindowWritesThePressedKeyIntoItsStepsRow) {
  KeyMapWindow window(app_);
  LPARAM minus = 1 | (12 << 16);
  SendMessageW(window.Handle(), WM_KEYDOWN, VK_OEM_MINUS, minus);
  std::string row;
  app_.ini.ReadIni("KeyMap", "SC_MINUS", row, app_.LocalIniPath);
  EXPECT_EQ(row.substr(0, 7), "12|189|") << row;
  EXPECT_EQ(window.Learning().Step(), 1);
}

TEST_F(InputWindowsTest, TheCommandBoxOpensAtTheCursorAndRunsAUniqueMatch) {
  testing::FakeComponent component;
  app_.RemoteBody = std::make_unique<WinRemoteBody>(DispatchObject(&component));
  MainWindow box([] {});
  box.SetEvents({[&] { OnCommandTextChanged(app_); },
                 [&](int key) { return OnCommandBoxKey(app_, key); },
                 [&] { OnCommandListDoubleClick(app_); }});
  app_.commandBox = &box;
  app_.TwipsPerPixelX = windows_.desktop.TwipsPerPixelX();
  app_.TwipsPerPixelY = windows_.desktop.TwipsPerPixelY();
  app_.shortCommands = {{"L", "_LINE ", "線分"}, {"LA", "_LAYER ", "画層"}};
  FillCommandList(app_);
  ASSERT_EQ(box.ItemCount(), 2);
  EXPECT_EQ(box.ItemText(0), "L 線分");

  SetCursorPos(400, 300);
  OpenCommandBox(app_, "L");
  ASSERT_TRUE(IsWindowVisible(box.Handle()));
  RECT placed = {};
  GetWindowRect(box.Handle(), &placed);
  POINT cursor = {};
  GetCursorPos(&cursor);
  EXPECT_TRUE(PtInRect(&placed, cursor));
  EXPECT_EQ(box.Text(), "L");

  HWND text = FindWindowExW(box.Handle(), nullptr, L"EDIT", nullptr);
  SetWindowTextW(text, L"LA");  // as typing the second letter does
  EXPECT_FALSE(IsWindowVisible(box.Handle()));
  EXPECT_EQ(box.Text(), "");
  ASSERT_FALSE(component.calls.empty());
  EXPECT_EQ(component.calls.back(),
            (testing::RecordedCall{"acPostCommand", {std::string("\"_LAYER\0\"", 9)}}));
}

}  // namespace
}  // namespace tolvane
