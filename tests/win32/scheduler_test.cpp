// Timers on the message loop.
#include <gtest/gtest.h>

#include "win32/win_scheduler.h"

namespace tolvane {
namespace {

// Dispatches messages until `done` holds or about two seconds have passed.
template <typename Condition>
bool PumpUntil(Condition done) {
  DWORD start = GetTickCount();
  while (!done() && GetTickCount() - start < 2000) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    if (!done()) MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return done();
}

void PumpFor(DWORD milliseconds) {
  DWORD start = GetTickCount();
  PumpUntil([&] { return GetTickCount() - start >= milliseconds; });
}

TEST(WinScheduler, AnEnabledTimerTicksUntilDisabled) {
  WinScheduler scheduler;
  int ticks = 0;
  std::unique_ptr<Timer> timer = scheduler.CreateTimer("timPostCommand", [&] { ++ticks; });
  timer->SetInterval(1);

  PumpFor(50);
  EXPECT_EQ(ticks, 0) << "ticked before it was enabled";

  timer->SetEnabled(true);
  EXPECT_TRUE(PumpUntil([&] { return ticks >= 3; }));

  timer->SetEnabled(false);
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
    oneShot->SetEnabled(false);
  });
  int destroyedTicks = 0;
  std::unique_ptr<Timer> destroyed;
  destroyed = scheduler.CreateTimer("timZoomWindow", [&] {
    ++destroyedTicks;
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

  timer->SetInterval(5000);
  int ticksAfterChange = ticks;
  PumpFor(200);

  EXPECT_EQ(ticks, ticksAfterChange);
  EXPECT_TRUE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 5000u);
}

}  // namespace
}  // namespace tolvane
