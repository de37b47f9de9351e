// How long the layer selection dialog takes to open on a drawing with many layers: the dialog made
// (every name listed and selected, the list's sideways extent measured) and closed again, for
// 500 and 5 000 layers. Run under Wine on purpose; see bench/README.md.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "win32/layer_select_window.h"
#include "win32/win_ui.h"

namespace tolvane {
namespace {

constexpr int kRuns = 15;

// Names as long as a careful drawing's layer names, all different.
std::vector<CadLayerRecord> Listing(int count) {
  std::vector<CadLayerRecord> records;
  for (int number = 0; number < count; ++number) {
    records.push_back({"設備-配管-給水-" + std::to_string(number) + "-地下一階機械室", "7",
                       "Continuous", "Default", "P"});
  }
  return records;
}

// The median milliseconds from the dialog's start until it stands ready.
double MedianOpening(int count) {
  WinUi ui;
  std::vector<double> samples;
  for (int run = 0; run < kRuns; ++run) {
    std::vector<CadLayerRecord> records = Listing(count);
    auto start = std::chrono::steady_clock::now();
    LayerSelectWindow dialog(records, ui, "Tolvane");
    auto ready = std::chrono::steady_clock::now();
    samples.push_back(std::chrono::duration<double, std::milli>(ready - start).count());
  }
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

int Run() {
  double few = MedianOpening(500);
  double many = MedianOpening(5000);
  std::printf("Layer selection dialog opened, median of %d runs (ms)\n", kRuns);
  std::printf("%-14s %10.2f\n", "500 layers", few);
  std::printf("%-14s %10.2f\n", "5000 layers", many);
  std::printf("%-14s %10.2f\n", "ratio", many / few);
  return 0;
}

}  // namespace
}  // namespace tolvane

int main() { return tolvane::Run(); }
