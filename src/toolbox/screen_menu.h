// The screen menu: pages (groups) of 48 lines, each a heading, an empty line or an entry that sends
// a command, runs a registered file and/or jumps to another page; kept in one grid whose group
// columns start at column 1 and saved whole to "Smenu.bin".
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/grid_model.h"
#include "toolbox/grouped_palette.h"

namespace tolvane {

struct App;

inline constexpr char kBlankScreenMenuCell[] = "|0|||0|0";
inline constexpr int kScreenMenuRows = 49;  // the header row and 48 lines
inline constexpr int kFirstMenuColumn = 1;

// The six fields of a line: command, run-file flag, registered file, jump group, auto-return
// flag, heading flag.
using MenuCellFields = std::array<std::string, 6>;

// A line's fields, the command's full-width bars turned back into "|".
MenuCellFields SmenuSplitCellData(const GridModel& grid, int row, int column);
// The fields joined, the command's "|" stored as full-width bars so the separator stays unique.
std::string SmenuCatCellData(const MenuCellFields& fields);

// The twelve digits "YYMMDDHHNNSS" of now for a new registered file, waiting half a second at a
// time (ten times at most) while a file of that base name exists in the common folder.
std::string MakeTimestampName(App& app);

// The last line cut or copied.
struct ScreenMenuClip {
  std::int16_t mode = 0;  // 0 nothing yet, 1 cut, 2 copied
  std::string text;
  std::string cellString;  // the registered file's field holds "$FILE$"
  bool bold = false;
  std::string fileName;
  std::string fileExtension;
};

// Kept in "Smenu.bin"; a page is shown from its first line.
class ScreenMenu : public GroupedPalette {
 public:
  explicit ScreenMenu(App& app);

  // One page, "メニュー1", of 48 empty lines: the menu when the file is missing or damaged.
  static GridModel InitialGrid();

  void SmenuSave() { Save(); }
  void SmenuChangeGroup(const std::string& name) { ChangeGroup(name); }
  void SmenuMakeTabs() { MakeTabs(); }
  std::string SmenuNewGroupName() const { return NewGroupName(); }

  ScreenMenuClip clip;
  // The page to come back to after a jump ("" = none), and the idle readings needed first.
  std::string returnGroup;
  std::int32_t returnIdleTicks = 0;
  std::int32_t idleTickCounter = 0;
  bool busy = false;

 private:
  void OnGroupShown(int column) override;
};

}  // namespace tolvane
