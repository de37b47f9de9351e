/*
 * Converts screen-menu lines between the grid's stored data, six fields joined by "|", and a
 * MenuCellFields array, names new registered files by timestamp, and builds the one-page grid used
 * when there is no usable menu file. SmenuSplitCellData and SmenuCatCellData undo each other's
 * handling of the command field: full-width bars in a command become "|" on reading and go back to
 * full width on writing. ScreenMenu hands its grid, file path and first page column to
 * GroupedPalette, and scrolls each shown page to its first line.
 */
#include "toolbox/screen_menu.h"

#include "base/number.h"
#include "base/text.h"
#include "core/app.h"
#include "toolbox/grouped_grid.h"

namespace tolvane {
namespace {

constexpr char kFullWidthBar[] = "｜";
constexpr int kNameWaits = 10;
constexpr std::uint32_t kNameWait = 500;

std::string TimestampOf(const LocalTime& now) {
  // Each part is two digits and the year is taken mod 100 (a year ending in 07 gives "07"), so the
  // name is always twelve digits.
  return Digits(now.year % 100, 2) + Digits(now.month, 2) + Digits(now.day, 2) +
         Digits(now.hour, 2) + Digits(now.minute, 2) + Digits(now.second, 2);
}

}  // namespace

MenuCellFields SmenuSplitCellData(const GridModel& grid, int row, int column) {
  std::vector<std::string> pieces = Split(grid.Data(row, column), "|");
  MenuCellFields fields;
  // Pieces past the sixth are dropped and missing ones stay empty, so even an empty data string
  // gives six fields.
  for (size_t i = 0; i < fields.size() && i < pieces.size(); ++i) fields[i] = pieces[i];
  fields[0] = Replace(fields[0], kFullWidthBar, "|");
  return fields;
}

std::string SmenuCatCellData(const MenuCellFields& fields) {
  std::vector<std::string> pieces(fields.begin(), fields.end());
  pieces[0] = Replace(pieces[0], "|", kFullWidthBar);
  return Join(pieces, "|");
}

std::string MakeTimestampName(App& app) {
  std::string name = TimestampOf(app.host.process.Now());
  for (int wait = 0; wait < kNameWaits; ++wait) {
    if (app.host.files.List(app.CommonFolder, name + ".*").empty()) return name;
    app.host.scheduler.Pause(kNameWait);
    name = TimestampOf(app.host.process.Now());
  }
  // After ten waits the latest name is returned even if a file of that base name still exists.
  return name;
}

GridModel ScreenMenu::InitialGrid() {
  GridModel grid(kScreenMenuRows, kFirstMenuColumn + 1);
  grid.SetText(0, kFirstMenuColumn, "メニュー1");
  grid.SetColumnKey(kFirstMenuColumn, "メニュー1");
  ClearGroupLines(grid, kFirstMenuColumn, kBlankScreenMenuCell);
  return grid;
}

ScreenMenu::ScreenMenu(App& app)
    : GroupedPalette(app, &App::SmenuFilePath, InitialGrid(), kFirstMenuColumn) {}

void ScreenMenu::OnGroupShown(int column) {
  grid_.SetLeftColumn(column);
  grid_.SetTopRow(1);
}

}  // namespace tolvane
