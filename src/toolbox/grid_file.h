// The palettes' files ("Layer.bin", "Smenu.bin"): a whole grid written at once and read back
// checked, so that a damaged file never takes the palette down.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/grid_model.h"
#include "platform/files.h"

namespace tolvane {

// The grid as bytes: row and column counts, column order and keys, every cell's text, data value
// and bold flag, framed by a magic word, a format version and a checksum.
std::string SaveGridBytes(const GridModel& grid);
// The grid, or nothing when the bytes are not a complete, undamaged grid of this format.
std::optional<GridModel> LoadGridBytes(std::string_view bytes);

// Writes the grid whole (temporary file and rename); why not when it could not be written.
FileError SaveGridFile(Files& files, const std::string& path, const GridModel& grid);

// What reading a palette's file came to.
enum class GridFileState {
  // The file's grid as it was.
  Read,
  // No file: the fallback.
  Missing,
  // Damaged beyond repair: the fallback.
  Damaged,
  // Rules of the palette broken and mended, every other cell kept.
  Repaired,
  // The file exists but could not be read now: the fallback, and the file must not be written
  // over until it has been read.
  Unreadable,
};

struct GridFileLoad {
  GridModel grid;
  GridFileState state;
  // Why an unreadable file could not be read.
  FileError error = FileError::None;
};

// Reads the grid, touching nothing. `repair` mends a grid that is whole as bytes but breaks the
// palette's rules, and answers false when nothing of it can be kept.
GridFileLoad ReadGridFile(Files& files, const std::string& path, const GridModel& fallback,
                          const std::function<bool(GridModel&)>& repair = nullptr);

// Before the owner of the file saves what it read: a damaged file is moved aside, a repaired one
// copied aside (so that it stays in place until the mended grid is saved), under the first free
// name beside it (path + ".damaged", ".damaged2" …), so that no save overwrites it unseen.
void KeepOriginalAside(Files& files, const std::string& path, GridFileState state);

}  // namespace tolvane
