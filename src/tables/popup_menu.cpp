/*
 * Reads the numbered "InCommand" rows into entries and rebuilds the main menu's "PopMain" band
 * from them. PopUpBand shows any band of the main menus and hands the chosen tool to the main tool
 * handler.
 */
#include "tables/popup_menu.h"

#include "base/number.h"
#include "base/text.h"
#include "core/app.h"
#include "core/tool_click.h"
#include "tables/command_tables.h"

namespace tolvane {
namespace {

constexpr int kEntryToolId = 1001;
constexpr int kCancelToolId = 101;

}  // namespace

std::vector<PopupEntry> ReadPopupEntries(Ini& ini) {
  std::vector<PopupEntry> entries;
  // Reading stops at the first missing row or after kMaxListRows rows.
  for (int row = 1; row <= kMaxListRows; ++row) {
    std::string value;
    if (ini.ReadIni(kInCommandSection, ListRowKey(row), value) == 0) break;
    std::vector<std::string> fields = Split(value, "|");
    // Missing fields read as empty, so "1|Name" gives an entry with no command.
    auto field = [&](size_t index) { return index < fields.size() ? fields[index] : ""; };
    double flag = Val(field(0));
    // A flag of 1 draws a line and ticks the box; a flag of 2 ticks the box but draws no line.
    entries.push_back({flag == 1, field(1), DecodeRowCommand(field(2)), flag != 0});
  }
  return entries;
}

void RefreshPopupMenu(App& app) {
  Band& band = app.actMain.GetBand(kPopMainBand);
  band.RemoveAllTools();
  for (const PopupEntry& entry : ReadPopupEntries(app.ini)) {
    // Every entry tool shares one identifier and is told apart by the command it carries.
    Tool& tool = band.AddTool(kEntryToolId, "InCommand", entry.caption);
    tool.command = entry.command;
    tool.separatorAbove = entry.separatorAbove;
  }
  // Cancel always comes last, with a line above it.
  band.AddTool(kCancelToolId, "Cancel", "キャンセル").separatorAbove = true;
}

void PopUpBand(App& app, const std::string& band) {
  std::optional<MenuChoice> choice = app.host.ui.PopUpMenu(app.actMain, band);
  if (!choice) return;
  if (const Tool* tool = app.actMain.ChosenTool(*choice)) OnMainToolClick(app, *tool);
}

}  // namespace tolvane
