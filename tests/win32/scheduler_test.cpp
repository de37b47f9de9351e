// Timers on the message loop.
#include <gtest/gtest.h>

#include <vector>

#include "win32/win_scheduler.h"

namespace tolvane {
namespace {

// Dispatches messages until `done` holds or about two seconds have passed.
template <typename Condition>
bool PumpUntil(Condition done) {
  // GetTickCount wraps after about 49.7 days, and the unsigned subtraction keeps the elapsed time
  // right across the wrap.
  DWORD start = GetTickCount();
  while (!done() && GetTickCount() - start < 2000) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    // Waits at most 10 ms for new input rather than spinning, and skips the wait once the
    // condition already holds.
    if (!done()) MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  // Returns the condition itself, so a caller can tell a met condition from a two-second timeout.
  return done();
}

void PumpFor(DWORD milliseconds) {
  DWORD start = GetTickCount();
  // The condition is the elapsed time, so the loop keeps dispatching for the whole period; the
  // two-second cap of PumpUntil still bounds it.
  PumpUntil([&] { return GetTickCount() - start >= milliseconds; });
}

TEST(WinScheduler, AnEnabledTimerTicksUntilDisabled) {
  WinScheduler scheduler;
  int ticks = 0;
  std::unique_ptr<Timer> timer = scheduler.CreateTimer("timPostCommand", [&] { ++ticks; });
  // An interval alone must not start the timer; 50 ms of pumping shows no tick.
  timer->SetInterval(1);

  PumpFor(50);
  EXPECT_EQ(ticks, 0) << "ticked before it was enabled";

  timer->SetEnabled(true);
  EXPECT_TRUE(PumpUntil([&] { return ticks >= 3; }));

  timer->SetEnabled(false);
  // Nothing pumps between the disable and this line, so no tick can slip in between.
  int ticksWhenDisabled = ticks;
  PumpFor(100);
  EXPECT_EQ(ticks, ticksWhenDisabled);
}

TEST(WinScheduler, ATimerMayBeDisabledOrDestroyedInItsOwnTick) {
  WinScheduler scheduler;
  int oneShotTicks = 0;
  std::unique_ptr<Timer> oneShot;
  oneShot = scheduler.CreateTimer("timShowPopup", [&] {
    ++oneShotTicks;
    // Disabling from inside its own tick must stop every later tick; exactly one is expected.
    oneShot->SetEnabled(false);
  });
  int destroyedTicks = 0;
  std::unique_ptr<Timer> destroyed;
  destroyed = scheduler.CreateTimer("timZoomWindow", [&] {
    ++destroyedTicks;
    // Destroying the timer from inside its own callback must neither fail nor tick again. The
    // lambda refers to the unique_ptr, which outlives the timer.
    destroyed.reset();
  });
  for (Timer* timer : {oneShot.get(), destroyed.get()}) {
    timer->SetInterval(1);
    timer->SetEnabled(true);
  }

  EXPECT_TRUE(PumpUntil([&] { return oneShotTicks > 0 && destroyedTicks > 0; }));
  PumpFor(100);

  EXPECT_EQ(oneShotTicks, 1);
  EXPECT_EQ(destroyedTicks, 1);
  EXPECT_FALSE(destroyed);
}

TEST(WinScheduler, AThrowingTickLeavesTheTimerRunning) {
  WinScheduler scheduler;
  int ticks = 0;
  std::unique_ptr<Timer> timer = scheduler.CreateTimer("timGetPrompt", [&] {
    ++ticks;
    // The exception must not reach the test; the timer stays enabled, which a second tick proves.
    throw std::runtime_error("component gone");
  });
  timer->SetInterval(1);
  timer->SetEnabled(true);

  EXPECT_TRUE(PumpUntil([&] { return ticks >= 2; }));
}

TEST(WinScheduler, ALongerIntervalSetWhileEnabledTakesEffect) {
  WinScheduler scheduler;
  int ticks = 0;
  std::unique_ptr<Timer> timer = scheduler.CreateTimer("timSearchAcad", [&] { ++ticks; });
  timer->SetInterval(1);
  timer->SetEnabled(true);
  ASSERT_TRUE(PumpUntil([&] { return ticks > 0; }));

  // 5000 ms is far beyond the 200 ms pumped afterwards, so any tick in that window would come from
  // the old 1 ms interval.
  timer->SetInterval(5000);
  int ticksAfterChange = ticks;
  PumpFor(200);

  EXPECT_EQ(ticks, ticksAfterChange);
  EXPECT_TRUE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 5000u);
}

// The 1 ms one-shots carry an action out of a hook callback: their tick must come as soon as the
// thread is free, before anything posted after them, not 10 ms later behind WM_TIMER.
TEST(WinScheduler, AOneMillisecondTimerTicksBeforeWhatIsPostedAfterIt) {
  WinScheduler scheduler;
  std::vector<const char*> order;
  std::unique_ptr<Timer> timer = scheduler.CreateTimer("timPostCommand", [&] {
    order.push_back("tick");
    timer->SetEnabled(false);
  });
  timer->SetInterval(1);
  timer->SetEnabled(true);
  constexpr UINT kMarker = WM_APP + 40;
  // Posted after the timer was enabled, so a tick arriving first shows it was queued ahead of
  // later posts.
  PostThreadMessageW(GetCurrentThreadId(), kMarker, 0, 0);

  DWORD start = GetTickCount();
  while (order.size() < 2 && GetTickCount() - start < 2000) {
    MSG message;
    // The marker is caught here rather than dispatched, because a thread message has no window to
    // go to.
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    } else if (message.message == kMarker) {
      order.push_back("marker");
    } else {
      DispatchMessageW(&message);
    }
  }

  EXPECT_EQ(order, (std::vector<const char*>{"tick", "marker"}));
}

// Each start begins the count again: a one-shot started twice before it fires acts once, one
// stopped before it fires does not act, and one whose interval grew waits for the new interval,
// whatever was posted for the earlier start.
TEST(WinScheduler, AOneShotActsOnlyForItsLastStart) {
  struct Step {
    enum { Enable, Disable, Interval } what;
    // Read only by Interval steps.
    std::uint32_t interval = 0;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int ticks;
  };
  const Case cases[] = {
      {"enabled twice", {{Step::Enable}, {Step::Enable}}, 1},
      {"enabled then disabled", {{Step::Enable}, {Step::Disable}}, 0},
      {"enabled, disabled, enabled", {{Step::Enable}, {Step::Disable}, {Step::Enable}}, 1},
      {"interval grown before the tick", {{Step::Enable}, {Step::Interval, 5000}}, 0},
  };
  WinScheduler scheduler;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int ticks = 0;
    // The tick disables the timer, so each case counts the ticks of its last start alone.
    std::unique_ptr<Timer> timer = scheduler.CreateTimer("timWaitOption", [&] {
      ++ticks;
      timer->SetEnabled(false);
    });
    timer->SetInterval(1);
    for (const Step& step : c.steps) {
      if (step.what == Step::Interval) {
        timer->SetInterval(step.interval);
      } else {
        timer->SetEnabled(step.what == Step::Enable);
      }
    }
    // 100 ms is ample for a 1 ms interval, so a count of zero means no tick was due.
    PumpFor(100);
    EXPECT_EQ(ticks, c.ticks);
  }
}

TEST(WinScheduler, AOneShotStartedAgainInItsOwnTickTicksAgain) {
  WinScheduler scheduler;
  int ticks = 0;
  std::unique_ptr<Timer> timer = scheduler.CreateTimer("timPostCommand", [&] {
    timer->SetEnabled(false);
    // The timer is disabled first and then restarted once, on the first tick only, so exactly two
    // ticks are expected.
    if (++ticks == 1) timer->SetEnabled(true);  // a post made while the posts are carried out
  });
  timer->SetInterval(1);
  timer->SetEnabled(true);

  PumpFor(100);

  EXPECT_EQ(ticks, 2);
}

TEST(WinScheduler, ATimerDestroyedBeforeItsTickNeverTicks) {
  WinScheduler scheduler;
  int ticks = 0;
  std::unique_ptr<Timer> timer = scheduler.CreateTimer("timZoomWindow", [&] { ++ticks; });
  timer->SetInterval(1);
  timer->SetEnabled(true);
  // Destroyed before any pumping, so a tick already queued for it must be dropped.
  timer.reset();

  PumpFor(100);

  EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace tolvane
