// Message boxes in Unicode, so Japanese text shows whatever the ANSI code page, owned by the window
// the user works in; popup menus owned by the hidden main window; the busy pointer.
#pragma once

#include "win32/windows_api.h"

#include "platform/ui.h"

namespace tolvane {

class WinUi : public Ui {
 public:
  // The window that owns popup menus; set once the main window exists, before any menu pops up.
  void SetMenuOwner(HWND owner) { menuOwner_ = owner; }

  int MessageBox(const std::string& text, const std::string& title, int style) override;
  void SetBusyPointer(bool busy) override;
  std::optional<MenuChoice> PopUpMenu(const MenuBar& bar, const std::string& band) override;

 private:
  HWND menuOwner_ = nullptr;
};

}  // namespace tolvane
