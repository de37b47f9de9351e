// What Tolvane costs the CAD's keys and what its surge key saves. Keys posted to the stand-in
// CAD's drawing view among mouse moves are timed until the view took them: with no Tolvane, with
// Tolvane linked and idle, with its thread busy, with it suspended and with it killed while
// linked. And the command "L" until its first prompt stands: typed as an alias with Enter into
// the CAD alone (at the bursts' pace, as a user types, and posted at once, the machine's part
// alone), and pressed as Tolvane's surge key. Run under Wine on purpose; see bench/README.md.
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/win32/arrival_observer.h"
#include "bench/win32/delay_summary.h"
#include "bench/win32/tolvane_control.h"
#include "e2e/tolvane_process.h"
#include "tests/win32/hook_target_process.h"
#include "tests/win32/message_pump.h"
#include "tests/win32/standin_cad_process.h"
#include "win32/test_stall.h"

namespace tolvane::bench {
namespace {

constexpr int kKeysPerBurst = 20;
constexpr int kMovesPerKey = 5;
// A key every 50 ms, a quick typist's pace, with the mouse moving between the keys.
constexpr double kKeyIntervalMs = 50;
constexpr int kQuietBursts = 10;
constexpr int kTroubledBursts = 4;
constexpr int kKilledBursts = 3;
constexpr int kCommandRuns = 100;
constexpr DWORD kStallMs = 2000;
// A key posted this long after the trouble began comes after the first time-out: one time-out
// of the hook (250 ms) and as long again for Tolvane's silence to be noticed.
constexpr double kSettledAfterMs = 500;
constexpr DWORD kLongestBurstMs = 120000;
constexpr UINT kScanReturn = 0x1C;
// Typed first, so that every key of a burst is plain typing that Tolvane lets through.
constexpr char kLeadCharacter[] = "z";
constexpr char kFirstPromptOfLine[] = "1 点目を指定";

struct CaseResult {
  std::string name;
  std::vector<double> delays;
  std::vector<double> settled;  // the keys posted after the first time-out
  int lost = 0;
};

std::int64_t PostKey(HWND view, UINT virtualKey) {
  UINT scanCode =
      virtualKey == VK_RETURN ? kScanReturn : MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
  LPARAM down = 1 | (static_cast<LPARAM>(scanCode) << 16);
  std::int64_t posted = Now();
  PostMessageW(view, WM_KEYDOWN, virtualKey, down);
  PostMessageW(view, WM_KEYUP, virtualKey, down | (1u << 30) | (1u << 31));
  return posted;
}

void PostMove(HWND view, int step) {
  int x = 100 + (step * 7) % 300;
  int y = 100 + (step * 11) % 200;
  PostMessageW(view, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
}

class Bench {
 public:
  // Bursts of keys among mouse moves; `trouble` starts whatever troubles Tolvane before each burst
  // and gives when it began, `recover` ends it.
  CaseResult Bursts(const std::string& name, int bursts,
                    const std::function<std::optional<std::int64_t>()>& trouble,
                    const std::function<void()>& recover) {
    std::fprintf(stderr, "%s...\n", name.c_str());
    CaseResult result{name, {}, {}, 0};
    for (int burst = 0; burst < bursts; ++burst) {
      PrepareLine(kLeadCharacter);
      std::optional<std::int64_t> troubleSince = trouble();
      TypeBurst(result, troubleSince);
      recover();
      PrepareLine("");
    }
    return result;
  }

  // From the first key until the command's first prompt stood, for each run; the keys posted
  // `gapMs` apart.
  std::vector<double> CommandTimes(const std::vector<UINT>& keys, double gapMs) {
    std::vector<double> delays;
    for (int run = 0; run < kCommandRuns; ++run) {
      PrepareLine("");
      test::PumpFor(20);
      observer_.Forget();
      std::int64_t start = Now();
      for (size_t key = 0; key < keys.size(); ++key) {
        PumpUntilCounter(After(start, static_cast<double>(key) * gapMs));
        PostKey(view_, keys[key]);
      }
      if (!test::PumpUntil([&] { return observer_.PromptShown(start).has_value(); }, 5000)) {
        throw std::runtime_error("no prompt came; the command line: " + cad_.Line());
      }
      if (cad_.Line().find(kFirstPromptOfLine) == std::string::npos) {
        throw std::runtime_error("another prompt came: " + cad_.Line());
      }
      delays.push_back(test::MillisecondsBetween(start, *observer_.PromptShown(start)));
    }
    PrepareLine("");
    return delays;
  }

 private:
  // The idle prompt with `typed` after it.
  void PrepareLine(const std::string& typed) {
    if (!cad_.Request(standin::kPost, {"^C^C"})) {
      throw std::runtime_error("the CAD did not answer");
    }
    if (!typed.empty()) cad_.Request(standin::kPost, {typed});
  }

  void TypeBurst(CaseResult& result, std::optional<std::int64_t> troubleSince) {
    observer_.Forget();
    std::int64_t start = Now();
    std::vector<std::int64_t> posted;
    for (int key = 0; key < kKeysPerBurst; ++key) {
      double stepStart = key * kKeyIntervalMs;
      for (int move = 0; move < kMovesPerKey; ++move) {
        PostMove(view_, key * kMovesPerKey + move);
        double moveAt = stepStart + (move + 1) * kKeyIntervalMs / (kMovesPerKey + 1);
        PumpUntilCounter(After(start, moveAt));
      }
      posted.push_back(PostKey(view_, 'A' + key));
      PumpUntilCounter(After(start, stepStart + kKeyIntervalMs));
    }
    auto character = [](int key) { return static_cast<wchar_t>(L'a' + key); };
    test::PumpUntil(
        [&] {
          for (int key = 0; key < kKeysPerBurst; ++key) {
            if (!observer_.Taken(character(key), start)) return false;
          }
          return true;
        },
        kLongestBurstMs);
    for (int key = 0; key < kKeysPerBurst; ++key) {
      std::optional<std::int64_t> taken = observer_.Taken(character(key), start);
      if (!taken) {
        ++result.lost;
        continue;
      }
      double delay = test::MillisecondsBetween(posted[key], *taken);
      result.delays.push_back(delay);
      bool settled =
          !troubleSince || test::MillisecondsBetween(*troubleSince, posted[key]) >= kSettledAfterMs;
      if (settled) result.settled.push_back(delay);
    }
  }

  // First, so that the stand-in started next is told where to report.
  ArrivalObserver observer_;
  test::StandInCadProcess cad_;
  HWND view_ = cad_.View();
};

std::unique_ptr<e2e::TolvaneProcess> StartTolvane() {
  auto tolvane = std::make_unique<e2e::TolvaneProcess>();
  tolvane->Start();
  if (!tolvane->WaitForLink(30000)) throw std::runtime_error("Tolvane did not link to the CAD");
  test::PumpFor(1000);  // the toolbox's first layout and the focus handed back
  return tolvane;
}

std::optional<std::int64_t> NoTrouble() { return std::nullopt; }
void NothingToRecover() {}

void PrintCase(const CaseResult& result) {
  DelaySummary all = Summarise(result.delays);
  DelaySummary settled = Summarise(result.settled);
  std::printf("%-22s %5zu %5d %8.1f %8.1f %8.1f   %5zu %8.1f %8.1f %8.1f\n", result.name.c_str(),
              all.count, result.lost, all.median, all.p99, all.max, settled.count, settled.median,
              settled.p99, settled.max);
}

void PrintCommand(const char* name, const DelaySummary& summary) {
  std::printf("%-36s %5zu %8.1f %8.1f %8.1f\n", name, summary.count, summary.median, summary.p99,
              summary.max);
}

void Check(const char* what, bool met) {
  std::printf("  %-68s %s\n", what, met ? "met" : "NOT MET");
}

int Run() {
  SetEnvironmentVariableW(kTestStallVariable, L"1");
  Bench bench;

  CaseResult bare = bench.Bursts("no Tolvane", kQuietBursts, NoTrouble, NothingToRecover);
  std::vector<double> alias = bench.CommandTimes({'L', VK_RETURN}, kKeyIntervalMs);
  std::vector<double> aliasAtOnce = bench.CommandTimes({'L', VK_RETURN}, 0);

  std::unique_ptr<e2e::TolvaneProcess> tolvane = StartTolvane();
  CaseResult idle = bench.Bursts("Tolvane idle", kQuietBursts, NoTrouble, NothingToRecover);
  std::vector<double> surge = bench.CommandTimes({'L'}, 0);

  std::int64_t stallEnds = 0;
  CaseResult busy = bench.Bursts(
      "Tolvane busy 2 s", kTroubledBursts,
      [&]() -> std::optional<std::int64_t> {
        std::int64_t since = Now();
        RequestStall(tolvane->ProcessId(), kStallMs);
        stallEnds = After(since, kStallMs + 1000);
        return since;
      },
      [&] { PumpUntilCounter(stallEnds); });

  std::unique_ptr<SuspendedProcess> suspension;
  CaseResult suspended = bench.Bursts(
      "Tolvane suspended", kTroubledBursts,
      [&]() -> std::optional<std::int64_t> {
        std::int64_t since = Now();
        suspension = std::make_unique<SuspendedProcess>(tolvane->ProcessId());
        return since;
      },
      [&] {
        suspension.reset();
        test::PumpFor(1000);
      });

  // Started again after each burst, linked before the next one.
  CaseResult killed = bench.Bursts(
      "Tolvane killed", kKilledBursts,
      [&]() -> std::optional<std::int64_t> {
        std::int64_t since = Now();
        Kill(tolvane->ProcessId());
        return since;
      },
      [&] { tolvane = StartTolvane(); });
  tolvane.reset();

  std::printf("Keys posted to the CAD's view until it took them: bursts of %d keys among %d mouse "
              "moves (ms)\n",
              kKeysPerBurst, kKeysPerBurst * kMovesPerKey);
  std::printf("%-22s %5s %5s %8s %8s %8s   %5s %8s %8s %8s\n", "", "keys", "lost", "median", "p99",
              "max", "after", "median", "p99", "max");
  for (const CaseResult* result : {&bare, &idle, &busy, &suspended, &killed}) PrintCase(*result);
  std::printf("(\"after\": keys posted %.0f ms or more after the trouble began, past the first "
              "time-out)\n\n",
              kSettledAfterMs);

  DelaySummary aliasSummary = Summarise(alias);
  DelaySummary surgeSummary = Summarise(surge);
  std::printf("Command \"L\" from its first key until its first prompt stood (ms)\n");
  std::printf("%-36s %5s %8s %8s %8s\n", "", "runs", "median", "p99", "max");
  PrintCommand("alias, Enter 50 ms later; CAD alone", aliasSummary);
  PrintCommand("alias and Enter at once; CAD alone", Summarise(aliasAtOnce));
  PrintCommand("surge key; Tolvane", surgeSummary);

  DelaySummary bareSummary = Summarise(bare.delays);
  DelaySummary idleSummary = Summarise(idle.delays);
  std::printf("\nChecks\n");
  bool inTime = true;
  bool settledFast = true;
  for (const CaseResult* result : {&bare, &idle, &busy, &suspended, &killed}) {
    DelaySummary all = Summarise(result->delays);
    inTime = inTime && result->lost == 0 && all.max <= 300;
    settledFast = settledFast && Summarise(result->settled).median <= 1.2 * bareSummary.median + 5;
  }
  Check("every key within 300 ms of being posted, in every case", inTime);
  Check("after the first time-out, median <= 1.2 x no-Tolvane median + 5 ms", settledFast);
  Check("a key Tolvane lets through: median <= 1.2 x no-Tolvane + 2 ms",
        idleSummary.median <= 1.2 * bareSummary.median + 2);
  Check("a key Tolvane lets through: p99 <= 1.2 x no-Tolvane + 2 ms",
        idleSummary.p99 <= 1.2 * bareSummary.p99 + 2);
  Check("surge key before alias and Enter: median", surgeSummary.median < aliasSummary.median);
  Check("surge key before alias and Enter: p99", surgeSummary.p99 < aliasSummary.p99);
  return 0;
}

}  // namespace
}  // namespace tolvane::bench

int main() {
  try {
    return tolvane::bench::Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "cad_input_bench: %s\n", error.what());
    return 1;
  }
}
