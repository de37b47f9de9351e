// The layer palette writes its whole grid after every change and reads it when the toolbox opens;
// both must stay far below what a click can notice, even with many groups.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "base/grid_model.h"
#include "toolbox/grid_file.h"

namespace {

// A layer palette with 27 groups: header row, 16 slots, three button columns.
tolvane::GridModel LayerPalette() {
  tolvane::GridModel grid(17, 30);
  for (int column = 3; column < grid.Columns(); ++column) {
    std::string name = "グループ" + std::to_string(column - 2);
    grid.SetText(0, column, name);
    grid.SetColumnKey(column, name);
    for (int row = 1; row < grid.Rows(); ++row) {
      grid.SetText(row, column, "壁-芯-" + std::to_string(row));
      grid.SetData(row, column, "7|Continuous|0.00|P||");
    }
  }
  return grid;
}

void BM_SaveGrid(benchmark::State& state) {
  const tolvane::GridModel grid = LayerPalette();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string saved = tolvane::SaveGridBytes(grid);
    bytes = saved.size();
    benchmark::DoNotOptimize(saved);
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SaveGrid);

void BM_LoadGrid(benchmark::State& state) {
  const std::string saved = tolvane::SaveGridBytes(LayerPalette());
  for (auto _ : state) benchmark::DoNotOptimize(tolvane::LoadGridBytes(saved));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * saved.size()));
}
BENCHMARK(BM_LoadGrid);

}  // namespace
