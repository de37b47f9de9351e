// The hook on another process's thread, with hook_target.exe standing in for the CAD: what the
// callback answers is what that thread gets, and a busy or vanished Tolvane never holds it up.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <future>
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
  // The answer carries 24 bits of a new wParam, whatever the CAD's bitness: button flags and key
  // codes, which are all the program replaces. A wider one is not carried half.
  const WPARAM wheelUp = MAKEWPARAM(MK_SHIFT, WHEEL_DELTA);
  const WPARAM wheelDown = MAKEWPARAM(MK_SHIFT, -WHEEL_DELTA);
  const WPARAM ownClick = kOwnClickMarker + MK_LBUTTON;
  const std::vector<Case> cases = {
      {"key swallowed", WM_KEYDOWN, 'A', Swallow, std::nullopt},
      {"key passed", WM_KEYDOWN, 'B', [](HookMessage&) {}, 'B'},
      {"key changed", WM_KEYDOWN, 'C', [](HookMessage& m) { m.wParam = 'D'; }, 'D'},
      {"button swallowed", WM_RBUTTONDOWN, MK_RBUTTON, Swallow, std::nullopt},
      {"button flags given back", WM_LBUTTONDOWN, ownClick,
       [](HookMessage& m) { m.wParam -= kOwnClickMarker; }, MK_LBUTTON},
      {"wheel turned round: too wide, passed as it was", WM_MOUSEWHEEL, wheelUp,
       [&](HookMessage& m) { m.wParam = wheelDown; }, wheelUp},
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

// Tolvane's thread of its own: the hook linked from it and its messages pumped, while the test's
// thread plays the user and can stop it as a debugger or a hang would.
class TolvaneThread {
 public:
  TolvaneThread(DWORD targetThread, std::function<void(HookMessage&)> onMessage) {
    std::promise<DWORD> started;
    std::future<DWORD> threadId = started.get_future();
    thread_ = std::thread([started = std::move(started), targetThread, onMessage]() mutable {
      MSG message;
      PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the queue the quit comes through
      WinWindowHook hook;
      try {
        hook.SwitchOn(targetThread, onMessage);
        started.set_value(GetCurrentThreadId());
      } catch (...) {
        started.set_exception(std::current_exception());
        return;
      }
      while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    });
    try {
      id_ = threadId.get();
    } catch (...) {
      thread_.join();
      throw;
    }
    handle_ = OpenThread(THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT, FALSE, id_);
  }
  ~TolvaneThread() {
    if (suspended_) Resume();
    PostThreadMessageW(id_, WM_QUIT, 0, 0);
    thread_.join();
    if (handle_) CloseHandle(handle_);
  }
  TolvaneThread(const TolvaneThread&) = delete;
  TolvaneThread& operator=(const TolvaneThread&) = delete;

  void Suspend() {
    ASSERT_NE(SuspendThread(handle_), static_cast<DWORD>(-1));
    suspended_ = true;
    // Asking for its registers waits until it has really stopped.
    CONTEXT context = {};
    context.ContextFlags = CONTEXT_CONTROL;
    GetThreadContext(handle_, &context);
  }
  void Resume() {
    ResumeThread(handle_);
    suspended_ = false;
  }

 private:
  std::thread thread_;
  DWORD id_ = 0;
  HANDLE handle_ = nullptr;
  bool suspended_ = false;
};

// Counts offers (the library counts every one it makes), measures nothing: a Tolvane that does not
// run is not waited for, and is offered to again once it runs.
TEST_F(WinWindowHookTest, AStoppedTolvaneIsOfferedNothingUntilItRunsAgain) {
  HookLibrary library;
  library.Load();
  std::atomic<int> swallowed = 0;
  TolvaneThread tolvane(target_.ThreadId(), [&](HookMessage& message) {
    if (message.wParam != 'S') return;
    Swallow(message);
    ++swallowed;
  });
  target_.Post(WM_KEYDOWN, 'S');
  PostMarkerAndWait();
  ASSERT_EQ(swallowed, 1) << "linked and answering";

  tolvane.Suspend();
  // Past the heartbeat's age: the stopped thread has stamped nothing since.
  PumpFor(hook::kHeartbeatStaleMs + 100);
  std::uint32_t offersBefore = library.OffersMade();
  const WPARAM keys[] = {'S', 'B', 'C'};
  for (WPARAM key : keys) {
    target_.Post(WM_KEYDOWN, key);
    target_.Post(WM_KEYUP, key);
  }
  for (WPARAM key : keys) {
    ASSERT_TRUE(target_.WaitForArrival(WM_KEYDOWN, key)) << "passed unchanged";
    ASSERT_TRUE(target_.WaitForArrival(WM_KEYUP, key));
  }
  EXPECT_EQ(library.OffersMade(), offersBefore) << "offered to a Tolvane that does not run";

  tolvane.Resume();
  // Offered again once the thread has renewed its heartbeat: one key after another until then.
  bool offeredAgain = false;
  for (int attempt = 0; attempt < 50 && !offeredAgain; ++attempt) {
    target_.ForgetArrivals();
    std::uint32_t before = library.OffersMade();
    target_.Post(WM_KEYDOWN, 'E');
    ASSERT_TRUE(target_.WaitForArrival(WM_KEYDOWN, 'E'));
    offeredAgain = library.OffersMade() != before;
    if (!offeredAgain) PumpFor(20);
  }
  ASSERT_TRUE(offeredAgain);
  target_.ForgetArrivals();
  target_.Post(WM_KEYDOWN, 'S');
  PostMarkerAndWait();
  EXPECT_FALSE(target_.ArrivalOf(WM_KEYDOWN, 'S')) << "the answer counts again";
  EXPECT_EQ(swallowed, 2);
}

// The offer fails at once here (the receiver is gone), which makes the order certain: a failed
// offer, then nothing offered until the heartbeat is stamped after the failure.
TEST_F(WinWindowHookTest, AfterAFailedOfferTheHookStepsAsideUntilTheNextHeartbeat) {
  HookLibrary library;
  library.Load();
  hook_.SwitchOn(target_.ThreadId(), Swallow);
  HWND receiver = FindWindowExW(HWND_MESSAGE, nullptr, kHookReceiverClass, nullptr);
  ASSERT_TRUE(receiver);
  DestroyWindow(receiver);
  library.Beat();
  std::uint32_t before = library.OffersMade();

  for (WPARAM key : {'A', 'B', 'C'}) target_.Post(WM_KEYDOWN, key);
  ASSERT_TRUE(target_.WaitForArrival(WM_KEYDOWN, 'C'));
  EXPECT_TRUE(target_.ArrivalOf(WM_KEYDOWN, 'A'));
  EXPECT_EQ(library.OffersMade() - before, 1u) << "only the first, which failed";

  PumpFor(50);  // a later tick than the failure's
  library.Beat();
  target_.Post(WM_KEYDOWN, 'D');
  ASSERT_TRUE(target_.WaitForArrival(WM_KEYDOWN, 'D'));
  EXPECT_EQ(library.OffersMade() - before, 2u) << "renewed after the failure: offered again";
}

TEST_F(WinWindowHookTest, OnlyTheKindsOfMessagesAskedForAreOffered) {
  std::vector<UINT> offered;
  // Told before linking, kept for the link.
  hook_.SetInterest(kOfferAll & ~kOfferMouseMoves);
  hook_.SwitchOn(target_.ThreadId(), [&](HookMessage& message) {
    offered.push_back(message.message);
  });
  target_.Post(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
  target_.Post(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, 10));
  PostMarkerAndWait();
  EXPECT_TRUE(target_.ArrivalOf(WM_MOUSEMOVE, MK_LBUTTON));
  EXPECT_EQ(offered, std::vector<UINT>{kMarkerMessage}) << "the moves passed unoffered";

  offered.clear();
  target_.ForgetArrivals();
  hook_.SetInterest(kOfferAll);
  target_.Post(WM_MOUSEMOVE, 0, MAKELPARAM(30, 10));
  PostMarkerAndWait();
  EXPECT_EQ(offered, (std::vector<UINT>{WM_MOUSEMOVE, kMarkerMessage}));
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
  std::string expected = folder.Path() + "TolvaneHook64.dll";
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
  EXPECT_EQ(HookLibrary().Path(), WinProcess().ExecutableFolder() + "TolvaneHook64.dll");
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
