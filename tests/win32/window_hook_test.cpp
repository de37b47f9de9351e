// The hook on another process's thread, with hook_target.exe standing in for the CAD: what the
// callback answers is what that thread gets, and a busy or vanished Tolvane never holds it up.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/win32/hook_target_process.h"
#include "tests/win32/message_pump.h"
#include "tests/win32/temp_folder.h"
#include "win32/hook/hook_protocol.h"
#include "win32/hook_library.h"
#include "win32/hook_receiver.h"
#include "win32/win_cad_window_watch.h"
#include "win32/win_handle.h"
#include "win32/win_process.h"
#include "win32/win_window_hook.h"

namespace tolvane {
namespace {

using test::HookTargetProcess;
using test::MillisecondsBetween;
using test::PumpFor;
using test::PumpUntil;

// Posted last: once it has arrived, everything posted before it has been handled.
constexpr UINT kMarkerMessage = WM_KEYUP;
constexpr WPARAM kMarkerKey = 'Z';

void Swallow(HookMessage& message) { message.message = 0; }

class WinWindowHookTest : public ::testing::Test {
 protected:
  void PostMarkerAndWait() {
    target_.Post(kMarkerMessage, kMarkerKey);
    ASSERT_TRUE(target_.WaitForArrival(kMarkerMessage, kMarkerKey)) << "the target got stuck";
  }

  // Declared first, so the hook goes before the process it hooks.
  HookTargetProcess target_;
  WinWindowHook hook_;
};

TEST_F(WinWindowHookTest, WhatTheCallbackLeavesIsWhatTheTargetGets) {
  struct Case {
    const char* name;
    UINT message;
    WPARAM wParam;
    std::function<void(HookMessage&)> answer;
    std::optional<WPARAM> arrives;  // with this wParam; none when swallowed
  };
  const WPARAM wheelUp = MAKEWPARAM(MK_SHIFT, WHEEL_DELTA);
  const WPARAM wheelDown = MAKEWPARAM(MK_SHIFT, -WHEEL_DELTA);
  const std::vector<Case> cases = {
      {"key swallowed", WM_KEYDOWN, 'A', Swallow, std::nullopt},
      {"key passed", WM_KEYDOWN, 'B', [](HookMessage&) {}, 'B'},
      {"key changed", WM_KEYDOWN, 'C', [](HookMessage& m) { m.wParam = 'D'; }, 'D'},
      {"button swallowed", WM_RBUTTONDOWN, MK_RBUTTON, Swallow, std::nullopt},
      {"wheel turned round, all 32 bits", WM_MOUSEWHEEL, wheelUp,
       [&](HookMessage& m) { m.wParam = wheelDown; }, wheelDown},
      {"failing handler passes it untouched", WM_KEYDOWN, 'E',
       [](HookMessage& m) {
         m.message = 0;
         throw std::runtime_error("prompt unreadable");
       },
       'E'},
  };
  std::vector<HookMessage> offers;
  hook_.SwitchOn(target_.ThreadId(), [&](HookMessage& message) {
    offers.push_back(message);
    for (const Case& c : cases) {
      if (c.message == message.message && c.wParam == message.wParam) c.answer(message);
    }
  });

  constexpr LPARAM kLParam = 0x001E0001;
  for (const Case& c : cases) target_.Post(c.message, c.wParam, kLParam);
  target_.Post(WM_USER, 0);
  PostMarkerAndWait();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.arrives) {
      EXPECT_TRUE(target_.ArrivalOf(c.message, *c.arrives));
    } else {
      EXPECT_FALSE(target_.ArrivalOf(c.message, c.wParam));
    }
  }
  ASSERT_EQ(offers.size(), cases.size() + 1) << "only key and mouse messages, each once";
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(offers[i].window, ToWindowHandle(target_.Window()));
    EXPECT_EQ(offers[i].message, cases[i].message);
    EXPECT_EQ(offers[i].lParam, kLParam);
  }
}

TEST_F(WinWindowHookTest, TheTargetAnswersWhatTheCallbackAsksWhileItWaits) {
  // As the component reads the CAD's prompt from inside the callback.
  std::wstring title;
  hook_.SwitchOn(target_.ThreadId(), [&](HookMessage& message) {
    if (message.wParam != 'A') return;
    wchar_t text[64] = {};
    DWORD_PTR length = 0;
    SendMessageTimeoutW(target_.Window(), WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text),
                        SMTO_NORMAL, 2000, &length);
    title = text;
    Swallow(message);
  });

  target_.Post(WM_KEYDOWN, 'A');
  PostMarkerAndWait();

  EXPECT_EQ(title, L"Hook target");
  EXPECT_FALSE(target_.ArrivalOf(WM_KEYDOWN, 'A')) << "the answer came too late to count";
}

TEST_F(WinWindowHookTest, TheTargetGoesOnWithinTheTimeOutWhileTolvaneDoesNotAnswer) {
  int offers = 0;
  hook_.SwitchOn(target_.ThreadId(), [&](HookMessage& message) {
    ++offers;
    Swallow(message);
  });

  std::int64_t posted = target_.Post(WM_KEYDOWN, 'A');
  // This thread answers nothing meanwhile, as when Tolvane is busy.
  Sleep(1500);

  ASSERT_TRUE(target_.WaitForArrival(WM_KEYDOWN, 'A'));
  EXPECT_LT(MillisecondsBetween(posted, *target_.ArrivalOf(WM_KEYDOWN, 'A')), 1000.0);
  PumpFor(200);
  EXPECT_EQ(offers, 0) << "acted on a key the target had already passed on";
}

TEST_F(WinWindowHookTest, TheTargetGoesOnAtOnceWhenTheReceiverIsGone) {
  hook_.SwitchOn(target_.ThreadId(), Swallow);
  HWND receiver = FindWindowExW(HWND_MESSAGE, nullptr, kHookReceiverClass, nullptr);
  ASSERT_TRUE(receiver);
  DestroyWindow(receiver);

  std::int64_t posted = target_.Post(WM_KEYDOWN, 'A');

  ASSERT_TRUE(target_.WaitForArrival(WM_KEYDOWN, 'A'));
  EXPECT_LT(MillisecondsBetween(posted, *target_.ArrivalOf(WM_KEYDOWN, 'A')),
            hook::kOfferTimeOutMs);
}

TEST_F(WinWindowHookTest, SwitchingOnAgainReplacesTheEarlierHook) {
  int earlierOffers = 0;
  int laterOffers = 0;
  hook_.SwitchOn(target_.ThreadId(), [&](HookMessage&) { ++earlierOffers; });
  hook_.SwitchOn(target_.ThreadId(), [&](HookMessage& message) {
    ++laterOffers;
    if (message.wParam == 'A') Swallow(message);
  });

  target_.Post(WM_KEYDOWN, 'A');
  PostMarkerAndWait();

  EXPECT_EQ(earlierOffers, 0);
  EXPECT_EQ(laterOffers, 2) << "the key and the marker, each offered once";
  EXPECT_FALSE(target_.ArrivalOf(WM_KEYDOWN, 'A'));
}

TEST_F(WinWindowHookTest, SwitchingOffStopsTheOffersAndMayBeRepeated) {
  int offers = 0;
  hook_.SwitchOn(target_.ThreadId(), [&](HookMessage& message) {
    ++offers;
    if (message.wParam == 'A') Swallow(message);
  });
  target_.Post(WM_KEYDOWN, 'A');
  PostMarkerAndWait();
  ASSERT_FALSE(target_.ArrivalOf(WM_KEYDOWN, 'A'));
  int offersWhileOn = offers;

  hook_.SwitchOff();
  hook_.SwitchOff();
  target_.Post(WM_KEYDOWN, 'A');
  target_.Post(WM_KEYDOWN, 'B');
  ASSERT_TRUE(target_.WaitForArrival(WM_KEYDOWN, 'B'));

  EXPECT_TRUE(target_.ArrivalOf(WM_KEYDOWN, 'A'));
  EXPECT_EQ(offers, offersWhileOn);
}

TEST_F(WinWindowHookTest, AHookWhoseThreadEndedSwitchesOffQuietly) {
  hook_.SwitchOn(target_.ThreadId(), [](HookMessage&) {});
  target_.Close();
  ASSERT_TRUE(target_.WaitForExit(5000));

  hook_.SwitchOff();
  hook_.SwitchOff();
}

TEST(WinWindowHook, RefusesANonThreadRatherThanHookingTheDesktop) {
  DWORD endedThread = 0;
  std::thread([&] { endedThread = GetCurrentThreadId(); }).join();
  for (DWORD threadId : {DWORD{0}, endedThread}) {
    SCOPED_TRACE(threadId);
    WinWindowHook hook;
    EXPECT_ANY_THROW(hook.SwitchOn(threadId, [](HookMessage&) {}));
  }
}

// A handler that runs past the time-out (a slow calculator or component) can tell that the target
// has taken the message as it was, and its answer counts for nothing.
TEST_F(WinWindowHookTest, AHandlerPastTheTimeOutLearnsItsAnswerCameTooLate) {
  struct Case {
    DWORD takes;
    bool awaited;
  };
  for (const Case& c : {Case{20, true}, Case{hook::kOfferTimeOutMs + 150, false}}) {
    SCOPED_TRACE(c.takes);
    std::optional<bool> awaited;
    hook_.SwitchOn(target_.ThreadId(), [&](HookMessage& message) {
      if (message.wParam != 'A') return;
      Sleep(c.takes);
      awaited = hook_.OfferAwaited();
      Swallow(message);
    });
    target_.ForgetArrivals();
    target_.Post(WM_KEYDOWN, 'A');
    PostMarkerAndWait();

    EXPECT_EQ(awaited, c.awaited);
    EXPECT_EQ(target_.ArrivalOf(WM_KEYDOWN, 'A').has_value(), !c.awaited);
  }
}

TEST(HookLibrary, SaysWhereTheLibraryBelongsWhenItIsMissingOrNoLibrary) {
  testing::TempFolder folder;
  std::string expected = folder.Path() + "TolvaneHook.dll";
  for (bool present : {false, true}) {
    SCOPED_TRACE(present ? "a file that is no library" : "missing");
    if (present) std::ofstream(expected) << "not a library";
    HookLibrary library(folder.Path());
    try {
      library.Load();
      ADD_FAILURE() << "loaded";
    } catch (const HookLibraryError& error) {
      EXPECT_EQ(error.Path(), expected);
      EXPECT_EQ(error.Found(), present);
    }
    EXPECT_FALSE(library.Loaded());
  }
  EXPECT_EQ(HookLibrary().Path(), WinProcess().ExecutableFolder() + "TolvaneHook.dll");
}

TEST(WinCadWindowWatch, ReportsTheWatchedWindowsDestructionUntilToldToStop) {
  for (bool stopFirst : {false, true}) {
    SCOPED_TRACE(stopFirst ? "stopped" : "watching");
    HookTargetProcess target;
    WinCadWindowWatch watch;
    int reported = 0;
    watch.Watch(ToWindowHandle(target.Window()), [&] { ++reported; });
    if (stopFirst) watch.Watch(0, {});

    target.Close();
    ASSERT_TRUE(target.WaitForExit(5000));
    PumpUntil([&] { return reported > 0; }, stopFirst ? 300 : 5000);

    EXPECT_EQ(reported, stopFirst ? 0 : 1);
  }
}

}  // namespace
}  // namespace tolvane
