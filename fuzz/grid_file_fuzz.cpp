// A palette's file ("Layer.bin", "Smenu.bin"), any bytes: the loader takes only a complete,
// undamaged grid, and a grid it takes is saved again to bytes that load to the same grid.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "toolbox/grid_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tolvane;
  std::optional<GridModel> grid =
      LoadGridBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!grid) return 0;
  const std::string saved = SaveGridBytes(*grid);
  std::optional<GridModel> again = LoadGridBytes(saved);
  if (!again || SaveGridBytes(*again) != saved) __builtin_trap();
  return 0;
}
