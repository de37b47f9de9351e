// How much Tolvane's hook adds to every key the CAD handles: the time from a key posted to
// hook_target.exe (the CAD's stand-in) until its window has handled it, without the hook and with
// it (each key offered to this process and answered "pass"). Run under Wine on purpose; see
// bench/README.md.
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench/win32/delay_summary.h"
#include "tests/win32/hook_target_process.h"
#include "win32/win_window_hook.h"

namespace tolvane {
namespace {

constexpr int kWarmUpKeys = 50;
constexpr int kTimedKeys = 2000;

// Milliseconds per key; the keys alternate so no two neighbours look alike.
std::vector<double> TimeKeys(test::HookTargetProcess& target, int count) {
  std::vector<double> samples;
  for (int i = 0; i < count; ++i) {
    target.ForgetArrivals();
    WPARAM key = 'A' + i % 26;
    std::int64_t posted = target.Post(WM_KEYDOWN, key);
    if (!target.WaitForArrival(WM_KEYDOWN, key)) throw std::runtime_error("a key was lost");
    samples.push_back(test::MillisecondsBetween(posted, *target.ArrivalOf(WM_KEYDOWN, key)));
  }
  return samples;
}

bench::DelaySummary Measure(test::HookTargetProcess& target) {
  TimeKeys(target, kWarmUpKeys);
  return bench::Summarise(TimeKeys(target, kTimedKeys));
}

int Run() {
  test::HookTargetProcess target;
  bench::DelaySummary bare = Measure(target);
  WinWindowHook hook;
  hook.SwitchOn(target.ThreadId(), [](HookMessage&) {});
  bench::DelaySummary hooked = Measure(target);
  hook.SwitchOff();

  std::printf("Key posted until handled, %d keys each (ms)\n", kTimedKeys);
  std::printf("%-14s %10s %10s\n", "", "median", "p99");
  std::printf("%-14s %10.3f %10.3f\n", "without hook", bare.median, bare.p99);
  std::printf("%-14s %10.3f %10.3f\n", "with hook", hooked.median, hooked.p99);
  std::printf("%-14s %10.2f %10.2f\n", "ratio", hooked.median / bare.median,
              hooked.p99 / bare.p99);
  return 0;
}

}  // namespace
}  // namespace tolvane

int main() {
  try {
    return tolvane::Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "hook_roundtrip: %s\n", error.what());
    return 1;
  }
}
