/*
 * Tests SimScheduler, which fires named timers as a SimClock's time moves. Advance moves time
 * forward, ticking enabled timers at their intervals in time order, interleaved with events set by
 * clock.After. A tick may disable, re-time or destroy its own timer. Time spent outside Advance
 * delays ticks without making up missed ones.
 */
#include "sim/sim_scheduler.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvane::sim {
namespace {

TEST(SimSchedulerTest, TicksInTimeOrderWhileEnabled) {
  SimClock clock;
  SimScheduler scheduler(clock);
  std::vector<std::string> ticks;
  auto fast = scheduler.CreateTimer("fast", [&] { ticks.push_back("fast"); });
  auto slow = scheduler.CreateTimer("slow", [&] { ticks.push_back("slow"); });
  fast->SetInterval(10);
  slow->SetInterval(25);
  fast->SetEnabled(true);
  slow->SetEnabled(true);
  scheduler.Advance(30);
  // Over 30 ms, fast ticks at 10, 20 and 30 and slow at 25, giving fast, fast, slow, fast.
  EXPECT_EQ(ticks, (std::vector<std::string>{"fast", "fast", "slow", "fast"}));
  fast->SetEnabled(false);
  // Only slow runs from 30 to 50 and ticks at 50, the fifth tick in all.
  scheduler.Advance(20);
  EXPECT_EQ(ticks.back(), "slow");
  EXPECT_EQ(ticks.size(), 5u);
  EXPECT_EQ(scheduler.Find("slow"), slow.get());
}

TEST(SimSchedulerTest, AOneShotTimerThatDisablesItselfTicksOnce) {
  SimClock clock;
  SimScheduler scheduler(clock);
  int ticks = 0;
  std::unique_ptr<Timer> oneShot;
  // The timer is disabled in its first tick, at 1 ms, so the rest of the 100 ms brings no more
  // ticks.
  oneShot = scheduler.CreateTimer("timPostCommand", [&] {
    oneShot->SetEnabled(false);
    ++ticks;
  });
  oneShot->SetInterval(1);
  oneShot->SetEnabled(true);
  scheduler.Advance(100);
  EXPECT_EQ(ticks, 1);
}

TEST(SimSchedulerTest, ChangingTheIntervalInsideATickTakesEffectFromThere) {
  SimClock clock;
  SimScheduler scheduler(clock);
  std::vector<std::uint64_t> at;
  std::unique_ptr<Timer> search;
  search = scheduler.CreateTimer("timSearchAcad", [&] {
    search->SetInterval(1000);
    at.push_back(scheduler.Now());
  });
  search->SetInterval(1);
  search->SetEnabled(true);
  scheduler.Advance(2500);
  // The first tick comes at 1 ms; the new interval counts from there, giving 1001 and 2001, while
  // 3001 is past 2500.
  EXPECT_EQ(at, (std::vector<std::uint64_t>{1, 1001, 2001}));
}

TEST(SimSchedulerTest, ATimerDestroyedInItsOwnTickIsSafe) {
  SimClock clock;
  SimScheduler scheduler(clock);
  std::unique_ptr<Timer> timer;
  // Destroying the timer in its own tick ends its ticks and removes it from Find.
  timer = scheduler.CreateTimer("gone", [&] { timer.reset(); });
  timer->SetInterval(5);
  timer->SetEnabled(true);
  scheduler.Advance(50);
  EXPECT_EQ(timer, nullptr);
  EXPECT_EQ(scheduler.Find("gone"), nullptr);
}

TEST(SimSchedulerTest, OutsideEventsHappenInTimeOrderWithTheTicks) {
  SimClock clock;
  SimScheduler scheduler(clock);
  std::vector<std::string> happened;
  auto timer = scheduler.CreateTimer("tick", [&] { happened.push_back("tick"); });
  timer->SetInterval(10);
  timer->SetEnabled(true);
  clock.After(15, [&] { happened.push_back("user"); });
  scheduler.Advance(20);
  // The tick at 10, the event at 15 and the tick at 20 run in time order.
  EXPECT_EQ(happened, (std::vector<std::string>{"tick", "user", "tick"}));
}

TEST(SimSchedulerTest, TimeSpentInACallDelaysTicksWithoutCatchingUp) {
  SimClock clock;
  SimScheduler scheduler(clock);
  std::vector<std::uint64_t> at;
  auto timer = scheduler.CreateTimer("tick", [&] { at.push_back(clock.Now()); });
  timer->SetInterval(10);
  timer->SetEnabled(true);
  clock.Spend(35);  // the thread was busy in a long call
  scheduler.Advance(10);
  // Ticks due at 10, 20 and 30 all fall inside the spent 35 ms and collapse into one at 35. The
  // next tick comes one interval later, at 45.
  EXPECT_EQ(at, (std::vector<std::uint64_t>{35, 45}));
}

}  // namespace
}  // namespace tolvane::sim
