// The assist menus of the entry edit dialog: control-key notations from section "ControlChar",
// and the commands of the screen menu's lines page by page.
#pragma once

#include <string>

#include "base/grid_model.h"
#include "base/menu_model.h"

namespace tolvane {

class Ini;

inline constexpr char kKeyEditMenuBand[] = "PopMain";
inline constexpr char kControlCharSection[] = "ControlChar";

// The band emptied and filled with a "Ctrl" tool "[^B] スナップモード切替" for each letter "A"
// to "Z" that has a caption in "ControlChar".
void FillControlCharMenu(Ini& ini, Band& band);
// The notation a "Ctrl" tool stands for: "^B".
std::string ControlNotation(const Tool& tool);

// "PopMain" emptied and filled with a "Script" tool per screen-menu page, each opening its page's
// band ("PopSub1", "PopSub2" …) of "Command" tools (identifiers from 1001), one per non-empty line
// carrying the line's command, or "\" + file + "[" + caption + "]" for a line that runs its
// registered file. A tool without a command to copy is disabled; an empty page shows "(なし)".
void FillScreenMenuMenu(const GridModel& screenMenu, MenuBar& bar);

}  // namespace tolvane
