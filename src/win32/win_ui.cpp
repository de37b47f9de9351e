#include "win32/win_ui.h"

#include "win32/windows_api.h"

#include "win32/wide_text.h"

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

}  // namespace tolvane
