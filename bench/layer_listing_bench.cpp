// The layer listing is parsed on the user-interface thread while the user waits for the selection
// dialog, and drawings list thousands of layers: the parse must grow with the listing's length.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/text.h"
#include "toolbox/layer_listing.h"

namespace {

std::string Column(const std::string& text, long width) {
  return text + std::string(std::max(2L, width - tolvane::Len(text)), ' ');
}

// A listing as the CAD prints it: header, padded columns, CR LF, Japanese and ASCII names, every
// tenth layer from an attached reference (with its quoted reference field), mixed states.
std::string Listing(int layers) {
  const char* states[] = {"オン -P", "オフ -P", "オン  フリーズ  -P", "オフ  フリーズ  ロック"};
  const char* colours[] = {"7 (白)", "1 (赤)", "3 (緑)", "250"};
  const char* linetypes[] = {"\"Continuous\"", "\"HIDDEN\"", "\"CENTER\"", "\"DASHED\""};
  const char* lineweights[] = {"既定値", "0.30", "0.00", "0.18"};
  std::string listing = Column("画層名", 24) + Column("状態", 10) + Column("色", 12) +
                        Column("線種", 20) + "線の太さ\r\n";
  for (int n = 0; n < layers; ++n) {
    std::string number = std::to_string(n);
    std::string name = n % 2 ? "建築-壁-芯-" + number : "A-WALL-" + number;
    bool reference = n % 10 == 9;
    if (reference) name = "BASE|" + name;
    listing += Column("\"" + name + "\"", 24) + Column(states[n % 4], 10) +
               Column(colours[n % 4], 12) + Column(linetypes[n % 4], 20) + lineweights[n % 4];
    if (reference) listing += "  従属  \"BASE\"";
    listing += "\r\n";
  }
  return listing;
}

void BM_ParseLayerListing(benchmark::State& state) {
  const int layers = static_cast<int>(state.range(0));
  const std::string listing = Listing(layers);
  for (auto _ : state) benchmark::DoNotOptimize(tolvane::ParseLayerListing(listing, "2006"));
  state.SetComplexityN(layers);
  state.SetItemsProcessed(state.iterations() * layers);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * listing.size()));
}
BENCHMARK(BM_ParseLayerListing)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
