// The palettes' files ("Layer.bin", "Smenu.bin"): a whole grid written at once and read back
// checked, so that a damaged file never takes the palette down.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/grid_model.h"

namespace tolvane {

class Files;

// The grid as bytes: row and column counts, column order and keys, every cell's text, data value
// and bold flag, framed by a magic word, a format version and a checksum.
std::string SaveGridBytes(const GridModel& grid);
// The grid, or nothing when the bytes are not a complete, undamaged grid of this format.
std::optional<GridModel> LoadGridBytes(std::string_view bytes);

// Writes the grid whole (temporary file and rename); false when it could not be written.
bool SaveGridFile(Files& files, const std::string& path, const GridModel& grid);
// Reads the grid; a missing file gives `fallback`, and so does a damaged one or one that is not
// `usable` for the palette, which is first kept aside beside itself (path + ".damaged", or
// ".damaged2" … when that exists) so that the next save does not overwrite it unseen.
GridModel LoadGridFile(Files& files, const std::string& path, const GridModel& fallback,
                       const std::function<bool(const GridModel&)>& usable = nullptr);

}  // namespace tolvane
