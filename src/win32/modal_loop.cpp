#include "win32/modal_loop.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <utility>

#include "win32/force_foreground.h"

namespace tolvane {
namespace {

// The program's own windows by their class; the system's windows of the thread (the input
// method's among them) are left alone.
constexpr wchar_t kProgramClassPrefix[] = L"Tolvane.";

// Set on a window while it runs modally: its depth among the open modal windows (1 the outermost).
constexpr wchar_t kModalDepth[] = L"Tolvane.ModalDepth";

BOOL CALLBACK AddIfModal(HWND window, LPARAM data) {
  auto depth = reinterpret_cast<std::intptr_t>(GetPropW(window, kModalDepth));
  if (depth > 0) {
    reinterpret_cast<std::vector<std::pair<std::intptr_t, HWND>>*>(data)->push_back(
        {depth, window});
  }
  return TRUE;
}

// The thread's open modal windows with their depths.
std::vector<std::pair<std::intptr_t, HWND>> OpenModalWindows() {
  std::vector<std::pair<std::intptr_t, HWND>> open;
  EnumThreadWindows(GetCurrentThreadId(), AddIfModal, reinterpret_cast<LPARAM>(&open));
  return open;
}

// The program's windows that a modal window disables, and those it has.
struct Disabling {
  HWND keep;
  std::vector<HWND>& disabled;
};

BOOL CALLBACK DisableIfProgramWindow(HWND other, LPARAM data) {
  auto* disabling = reinterpret_cast<Disabling*>(data);
  if (other != disabling->keep && IsProgramWindow(other) && IsWindowEnabled(other)) {
    EnableWindow(other, FALSE);
    disabling->disabled.push_back(other);
  }
  return TRUE;
}

// A window that can take the keyboard again: still there, shown, and neither it nor its
// top-level window disabled.
bool TakesInput(HWND window) {
  return window && IsWindow(window) && IsWindowVisible(window) && IsWindowEnabled(window) &&
         IsWindowEnabled(GetAncestor(window, GA_ROOT));
}

}  // namespace

bool IsProgramWindow(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return std::wcsncmp(name, kProgramClassPrefix, std::wcslen(kProgramClassPrefix)) == 0;
}

KeyboardPlace::KeyboardPlace() : focus_(GetFocus()), foreground_(GetForegroundWindow()) {}

void KeyboardPlace::Return() const {
  // The control that had the focus may have gone meanwhile (the toolbox closes with the CAD); then
  // the window that was in front.
  if (TakesInput(focus_)) {
    ForceForeground(GetAncestor(focus_, GA_ROOT));
    SetFocus(focus_);
    return;
  }
  if (!TakesInput(foreground_)) return;
  HWND front = GetAncestor(foreground_, GA_ROOT);
  if (IsProgramWindow(front) || OpenModalWindows().empty()) ForceForeground(front);
}

ModalToProgram::ModalToProgram(HWND window, HWND owner) : window_(window), owner_(owner) {
  SetPropW(window, kModalDepth,
           reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(OpenModalWindows().size() + 1)));
  Disabling disabling{window, disabled_};
  EnumThreadWindows(GetCurrentThreadId(), DisableIfProgramWindow,
                    reinterpret_cast<LPARAM>(&disabling));
  // An owner of another thread or process (the CAD) is disabled as a modal window's owner is.
  if (owner && IsWindowEnabled(owner)) {
    EnableWindow(owner, FALSE);
    disabled_.push_back(owner);
  }
}

ModalToProgram::~ModalToProgram() {
  if (IsWindow(window_)) RemovePropW(window_, kModalDepth);
  bool ownerDisabled = false;
  for (HWND other : disabled_) {
    if (other == owner_) {
      ownerDisabled = true;
    } else if (IsWindow(other)) {
      EnableWindow(other, TRUE);
    }
  }
  // The owner last, so that it is the one activated when the modal window goes.
  if (ownerDisabled && IsWindow(owner_)) EnableWindow(owner_, TRUE);
  if (IsWindow(window_)) ShowWindow(window_, SW_HIDE);
  keyboard_.Return();
}

void CloseOpenModalWindows() {
  std::vector<std::pair<std::intptr_t, HWND>> open = OpenModalWindows();
  std::sort(open.rbegin(), open.rend());
  for (const auto& [depth, window] : open) SendMessageW(window, WM_CLOSE, 0, 0);
}

void RunModalLoop(HWND window, HWND owner, HWND focus, const bool& ended) {
  ModalToProgram modal(window, owner);
  ShowWindow(window, SW_SHOW);
  ForceForeground(window);
  SetFocus(focus ? focus : window);
  MSG message = {};
  // A window destroyed meanwhile (its owner closed with the CAD) ends its loop too.
  while (!ended && IsWindow(window) && GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (message.message == WM_QUIT) PostQuitMessage(static_cast<int>(message.wParam));
}

}  // namespace tolvane
