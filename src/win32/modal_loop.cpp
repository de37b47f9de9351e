#include "win32/modal_loop.h"

namespace tolvane {

void RunModalLoop(HWND window, HWND owner, HWND focus, const bool& ended) {
  if (owner) EnableWindow(owner, FALSE);
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  SetFocus(focus ? focus : window);
  MSG message = {};
  // A window destroyed meanwhile (its owner closed with the CAD) ends its loop too.
  while (!ended && IsWindow(window) && GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (message.message == WM_QUIT) PostQuitMessage(static_cast<int>(message.wParam));
  if (owner) EnableWindow(owner, TRUE);
  ShowWindow(window, SW_HIDE);
}

}  // namespace tolvane
