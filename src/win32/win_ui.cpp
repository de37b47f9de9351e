#include "win32/win_ui.h"

#include <stdexcept>

#include "win32/windows_api.h"

#include "win32/wide_text.h"
#include "win32/win_popup_menu.h"

namespace tolvane {

int WinUi::MessageBox(const std::string& text, const std::string& title, int style) {
  // Owned by no window (the main window stays hidden) and brought to the front, so a box shown
  // while another program is active is not buried behind it.
  return MessageBoxW(nullptr, Utf8ToWide(text).c_str(), Utf8ToWide(title).c_str(),
                     static_cast<UINT>(style) | MB_SETFOREGROUND);
}

void WinUi::SetBusyPointer(bool busy) {
  SetCursor(LoadCursor(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

std::optional<MenuChoice> WinUi::PopUpMenu(const MenuBar& bar, const std::string& band) {
  if (!menuOwner_) throw std::logic_error("a menu popped up before its owner window exists");
  return WinPopupMenu(bar, band).TrackAtCursor(menuOwner_);
}

}  // namespace tolvane
