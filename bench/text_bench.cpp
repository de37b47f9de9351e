// The prompt is read and split on every key press in the CAD; the character-position helpers
// must stay cheap on a command line of Japanese text.
#include <benchmark/benchmark.h>

#include "base/codepage.h"
#include "base/text.h"

namespace {

const std::string kLine =
    "円の中心点を指定 または [3点(3P)/2点(2P)/接、接、半(T)] <100.0000>: 線分の始点";

void BM_SplitPromptAtLastBlank(benchmark::State& state) {
  for (auto _ : state) {
    long blank = tolvane::InStrRev(kLine, " ");
    benchmark::DoNotOptimize(tolvane::Left(kLine, blank - 1));
    benchmark::DoNotOptimize(tolvane::Mid(kLine, blank + 1));
  }
}
BENCHMARK(BM_SplitPromptAtLastBlank);

void BM_ClassifyPrompt(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(tolvane::InStr(kLine, "ｵﾌﾟｼｮﾝを入力"));
    benchmark::DoNotOptimize(tolvane::InStr(kLine, "入力"));
    benchmark::DoNotOptimize(tolvane::InStr(kLine, "指定"));
  }
}
BENCHMARK(BM_ClassifyPrompt);

void BM_Cp932RoundTrip(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(tolvane::Cp932ToUtf8(tolvane::Utf8ToCp932(kLine)));
  }
}
BENCHMARK(BM_Cp932RoundTrip);

}  // namespace
