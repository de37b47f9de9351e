// A band of the menu model as a Windows popup menu: built into an HMENU, its sub-bands as
// sub-menus, and tracked at the mouse pointer.
#pragma once

#include "win32/windows_api.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/menu_model.h"

namespace tolvane {

class WinPopupMenu {
 public:
  // A missing band is an empty menu. A sub-band that is missing, or that would open inside
  // itself, shows as a grayed item.
  WinPopupMenu(const MenuBar& bar, const std::string& band);

  HMENU Handle() const { return menu_.get(); }
  // The tool behind a command identifier of the menu, or nothing for an identifier it lacks
  // (0 is what a dismissed menu returns).
  std::optional<MenuChoice> ChoiceOf(UINT_PTR command) const;

  // Shows the menu at the mouse pointer, `owner` in front so a click elsewhere dismisses it; an
  // empty menu is not shown.
  std::optional<MenuChoice> TrackAtCursor(HWND owner) const;

 private:
  struct MenuDestroyer {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
  };
  using MenuHandle = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDestroyer>;

  MenuHandle Build(const MenuBar& bar, const Band& band, std::vector<std::string>& path);

  // Command identifier n + 1 stands for choices_[n].
  std::vector<MenuChoice> choices_;
  MenuHandle menu_;
};

}  // namespace tolvane
