// Input as the user makes it, and the windows the end-to-end tests find, shared by their files.
#pragma once

#include <functional>

#include "win32/windows_api.h"

namespace tolvane::e2e {

// A key posted to a window of the CAD, down and up, as its queue gets it.
void PostKey(HWND view, UINT virtualKey, UINT scanCode);
// The mouse through the system's input: moved to a point of the screen, or its buttons.
void SendMouse(DWORD flags, POINT at = {});
// A key through the system's input, held a moment as a finger does: the key's physical state is
// read while it is handled.
void SendKey(WORD virtualKey);

// Polls until `done`, at most that long; whether it came.
bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs);

HWND FindDescendant(HWND parent, const wchar_t* className);
POINT CentreOf(HWND window);

// The tray menu's entries from the top, as the user walks them with the arrow keys.
constexpr int kSurgeKeyEntry = 1;
constexpr int kShortCmdEntry = 2;
constexpr int kPopupEntry = 3;
constexpr int kPropertiesEntry = 4;
constexpr int kBatchEntry = 7;
constexpr int kHelpEntry = 8;

// The tray icon pressed: its menu, once it shows; nothing when it does not.
HWND OpenTrayMenu();
// The tray icon pressed, and the menu's entry at `position` chosen as a user does with the keys.
bool ChooseTrayEntry(int position);

}  // namespace tolvane::e2e
