// The program's real message boxes, met as the user meets them. MessageBoxW holds the test's thread
// in the box's own loop, so a watcher on a thread of its own finds each box the test's thread
// shows, notes what it looks like while it is open (its text and title, its owner, the owner
// disabled, its place in the z-order) and presses the button the test names. It never hangs the
// suite: a box it does not expect is noted and dismissed, and every wait is bounded.
//
//   test::MessageBoxWatch watch({{"削除してもよろしいですか", "はい"}});
//   ... the code that asks ...
//   ASSERT_EQ(watch.Seen().size(), 1u);
//   EXPECT_TRUE(test::OwnedAndOnTop(watch.Seen()[0], editor));
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "win32/windows_api.h"

namespace tolvane::test {

// A box the test expects, in the order the boxes come: a part of its text, and the button to
// press by its caption as the box shows it, without its access key ("はい" for "はい(&Y)").
struct BoxAnswer {
  std::string text;
  std::string button;
};

// A box as it was while it was open.
struct SeenBox {
  std::string text;
  std::string title;
  // The captions of its buttons, without access keys, left to right.
  std::vector<std::string> buttons;
  HWND owner = nullptr;
  bool ownerTopmost = false;
  // While the box was open.
  bool ownerDisabled = false;
  bool topmost = false;
  // In the z-order, above its owner; and no visible window of any program above it and over it.
  bool aboveOwner = false;
  bool uncovered = false;
  // The class names of the windows found over it, when it was covered.
  std::vector<std::string> coveredBy;
  // The box was the active window of its thread and the foreground window.
  bool active = false;
  bool foreground = false;
  // The button pressed; empty when the box was not one the test expected.
  std::string pressed;
};

class MessageBoxWatch {
 public:
  // Watches the boxes of the calling thread until it goes.
  explicit MessageBoxWatch(std::initializer_list<BoxAnswer> answers);
  // Every expected box that did not come, and every box that came unexpected, fails the test.
  ~MessageBoxWatch();
  MessageBoxWatch(const MessageBoxWatch&) = delete;
  MessageBoxWatch& operator=(const MessageBoxWatch&) = delete;

  // The boxes met so far, in their order.
  std::vector<SeenBox> Seen() const;

 private:
  void Watch();
  void Answer(HWND box);

  const DWORD thread_;
  const std::vector<BoxAnswer> answers_;
  std::atomic<bool> stop_ = false;
  mutable std::mutex mutex_;
  std::vector<SeenBox> seen_;
  std::vector<std::string> failures_;
  std::thread watcher_;
};

// A box open now, of this or another program, as it looks.
SeenBox LookAtBox(HWND box);

// The box was owned by `owner`, which it disabled while it was open, and stood above it, topmost
// when its owner is; it was active, in front, and nothing covered it. With no owner: topmost.
::testing::AssertionResult OwnedAndOnTop(const SeenBox& box, HWND owner);

}  // namespace tolvane::test
