// Delays in milliseconds summed up as the Windows benchmarks report them: median, 99th percentile
// and maximum (the nearest-rank value below each fraction).
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tolvane::bench {

struct DelaySummary {
  std::size_t count = 0;
  double median = 0;
  double p99 = 0;
  double max = 0;
};

inline DelaySummary Summarise(std::vector<double> samples) {
  if (samples.empty()) return {};
  std::sort(samples.begin(), samples.end());
  auto at = [&](double fraction) {
    return samples[static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1))];
  };
  return {samples.size(), at(0.5), at(0.99), samples.back()};
}

}  // namespace tolvane::bench
