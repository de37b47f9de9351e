/*
 * Builds the entry dialog's assist menus into a MenuBar. One band lists the control letters that
 * have a caption in the ini. The other gets one "Script" tool per screen-menu column, each opening
 * a sub band that FillPage fills with that page's lines. Each line's command comes from
 * LineCommand. ControlNotation reads a notation back out of a "Ctrl" tool's caption.
 */
#include "tables/key_edit_menus.h"

#include "base/text.h"
#include "core/ini.h"
#include "toolbox/screen_menu.h"

namespace tolvane {
namespace {

// Every page restarts its numbering here, so identifiers are unique only within one sub band.
constexpr int kFirstCommandId = 1001;
constexpr size_t kCommandField = 0;
constexpr size_t kRunsFileField = 1;
constexpr size_t kFileField = 2;

// What a line puts into the command box: its registered file when it runs one, else its command.
std::string LineCommand(const MenuCellFields& line, const std::string& caption) {
  // With the runs-file field "1" and file "A.TXT", the line "Draw" gives "\A.TXT[Draw]". If the
  // file field is empty, the line's own command is used instead.
  if (line[kRunsFileField] == "1" && !line[kFileField].empty()) {
    return "\\" + line[kFileField] + "[" + caption + "]";
  }
  return line[kCommandField];
}

void FillPage(const GridModel& grid, int column, Band& band) {
  band.RemoveAllTools();
  int id = kFirstCommandId;
  // Row 0 holds the page's caption, which becomes the Script tool's caption, so lines start at row
  // 1. Blank lines are skipped without using up an identifier.
  for (int row = 1; row < grid.Rows(); ++row) {
    std::string caption = Trim(grid.Text(row, column));
    if (caption.empty()) continue;
    Tool& tool = band.AddTool(id++, "Command", caption);
    tool.command = LineCommand(SmenuSplitCellData(grid, row, column), caption);
    // A heading or a line that only jumps would empty the command box.
    tool.enabled = !tool.command.empty();
  }
  // A single disabled placeholder keeps an empty page's submenu from opening with nothing in it.
  if (band.Tools().empty()) band.AddTool(kFirstCommandId, "None", "(なし)").enabled = false;
}

}  // namespace

void FillControlCharMenu(Ini& ini, Band& band) {
  band.RemoveAllTools();
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string key(1, letter);
    std::string description;
    // A zero return means the letter has no caption and gets no tool; tool identifiers follow the
    // alphabet, so A is 1 and Z is 26.
    if (ini.ReadIni(kControlCharSection, key, description) == 0) continue;
    std::string caption = "[^";
    caption += key;
    caption += "] ";
    caption += description;
    band.AddTool(letter - 'A' + 1, "Ctrl", caption);
  }
}

// Characters 2 and 3 of "[^B] …" are "^B".
std::string ControlNotation(const Tool& tool) { return Mid(tool.caption, 2, 2); }

void FillScreenMenuMenu(const GridModel& screenMenu, MenuBar& bar) {
  Band& pages = bar.GetBand(kKeyEditMenuBand);
  pages.RemoveAllTools();
  for (int column = kFirstMenuColumn; column < screenMenu.Columns(); ++column) {
    // Column 3, for example, gets the page tool 3 and the sub band "PopSub3".
    std::string subBand = "PopSub" + std::to_string(column);
    Tool& page = pages.AddTool(column, "Script", screenMenu.Text(0, column));
    page.subBand = subBand;
    FillPage(screenMenu, column, bar.GetBand(subBand));
  }
}

}  // namespace tolvane
