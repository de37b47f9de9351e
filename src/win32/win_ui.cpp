#include "win32/win_ui.h"

#include <stdexcept>

#include "win32/windows_api.h"

#include "win32/modal_loop.h"
#include "win32/wide_text.h"
#include "win32/win_popup_menu.h"

namespace tolvane {
namespace {

// A window of the program the user can see and work in now: not hidden (the main window while the
// command box is closed, a dialog hidden for a moment), not minimised, not disabled by an open
// modal window.
bool CanOwnBox(HWND window) {
  return window && IsProgramWindow(window) && IsWindowVisible(window) && !IsIconic(window) &&
         IsWindowEnabled(window);
}

// The window the user works in, as a box's owner: the active window when it is the program's,
// else the uppermost of the program's windows that takes input (with a modal window open, the
// others are disabled: the innermost one). None while no window of the program is open: a box of
// the tray, the hook or a timer while the CAD is in front.
HWND BoxOwner() {
  HWND active = GetActiveWindow();
  if (active) active = GetAncestor(active, GA_ROOT);
  if (CanOwnBox(active)) return active;
  DWORD thread = GetCurrentThreadId();
  for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
    if (GetWindowThreadProcessId(window, nullptr) == thread && CanOwnBox(window)) return window;
  }
  return nullptr;
}

}  // namespace

int WinUi::MessageBox(const std::string& text, const std::string& title, int style) {
  KeyboardPlace keyboard;
  // Owned, the box stands above its owner and disables it while it is open, as a modal window
  // does; the system enables the owner again afterwards, and only the owner, so windows an open
  // modal window disabled stay so. Above a topmost owner only a topmost box shows; without an
  // owner, topmost too, so that the CAD or another program's window in front never covers it.
  // (System-modal is application-modal with the topmost style; Wine honours it, not MB_TOPMOST.)
  // Brought to the front either way: a box of the hook or a timer comes while the CAD is active.
  HWND owner = BoxOwner();
  UINT flags = static_cast<UINT>(style) | MB_SETFOREGROUND;
  if (!owner || (GetWindowLongW(owner, GWL_EXSTYLE) & WS_EX_TOPMOST)) {
    flags |= MB_TOPMOST | MB_SYSTEMMODAL;
  }
  int answer = MessageBoxW(owner, Utf8ToWide(text).c_str(), Utf8ToWide(title).c_str(), flags);
  // The system activates the owner again, but not the control in it that had the focus; and a box
  // of the hook leaves the keyboard with the program instead of the CAD.
  keyboard.Return();
  return answer;
}

void WinUi::SetBusyPointer(bool busy) {
  SetCursor(LoadCursor(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

std::optional<MenuChoice> WinUi::PopUpMenu(const MenuBar& bar, const std::string& band) {
  if (!menuOwner_) throw std::logic_error("a menu popped up before its owner window exists");
  return WinPopupMenu(bar, band).TrackAtCursor(menuOwner_);
}

}  // namespace tolvane
