#include "win32/win_popup_menu.h"

#include <algorithm>
#include <stdexcept>

#include "win32/force_foreground.h"
#include "win32/wide_text.h"

namespace tolvane {
namespace {

void Append(HMENU menu, UINT flags, UINT_PTR item, const std::string& caption) {
  if (!AppendMenuW(menu, flags, item, Utf8ToWide(caption).c_str())) {
    throw std::runtime_error("a menu item could not be added");
  }
}

}  // namespace

WinPopupMenu::WinPopupMenu(const MenuBar& bar, const std::string& band) {
  std::vector<std::string> path;
  menu_ = Build(bar, bar.FindBand(band) ? *bar.FindBand(band) : Band(band), path);
}

WinPopupMenu::MenuHandle WinPopupMenu::Build(const MenuBar& bar, const Band& band,
                                             std::vector<std::string>& path) {
  MenuHandle menu(CreatePopupMenu());
  if (!menu) throw std::runtime_error("a menu could not be created");
  path.push_back(band.Name());
  const std::vector<Tool>& tools = band.Tools();
  for (std::size_t index = 0; index < tools.size(); ++index) {
    const Tool& tool = tools[index];
    // A line above the first item would only be a stray line at the top.
    if (tool.separatorAbove && index > 0) AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    UINT flags = MF_STRING | (tool.checked ? MF_CHECKED : 0u) | (tool.enabled ? 0u : MF_GRAYED);
    if (tool.subBand.empty()) {
      choices_.push_back({band.Name(), index});
      Append(menu.get(), flags, choices_.size(), tool.caption);
      continue;
    }
    const Band* sub = bar.FindBand(tool.subBand);
    bool opensItself = std::find(path.begin(), path.end(), tool.subBand) != path.end();
    if (!sub || opensItself) {
      Append(menu.get(), flags | MF_GRAYED, 0, tool.caption);
      continue;
    }
    MenuHandle subMenu = Build(bar, *sub, path);
    Append(menu.get(), flags | MF_POPUP, reinterpret_cast<UINT_PTR>(subMenu.get()), tool.caption);
    subMenu.release();  // Destroyed with its parent from now on.
  }
  path.pop_back();
  return menu;
}

std::optional<MenuChoice> WinPopupMenu::ChoiceOf(UINT_PTR command) const {
  if (command == 0 || command > choices_.size()) return std::nullopt;
  return choices_[command - 1];
}

std::optional<MenuChoice> WinPopupMenu::TrackAtCursor(HWND owner) const {
  if (GetMenuItemCount(menu_.get()) <= 0) return std::nullopt;
  POINT cursor = {};
  GetCursorPos(&cursor);
  // A menu whose owner is not in front stays open when the user clicks elsewhere; it opens while
  // the CAD is in front, so the foreground is taken across programs. The message after it lets a
  // second click on the tray icon open it again at once.
  ForceForeground(owner);
  BOOL command = TrackPopupMenu(menu_.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, cursor.x, cursor.y,
                                0, owner, nullptr);
  PostMessageW(owner, WM_NULL, 0, 0);
  return ChoiceOf(static_cast<UINT_PTR>(command));
}

}  // namespace tolvane
