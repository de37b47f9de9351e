#include "win32/hook_library.h"

#include <string>

#include "platform/window_hook.h"
#include "win32/hook/hook_protocol.h"
#include "win32/wide_text.h"
#include "win32/win_process.h"

namespace tolvane {
namespace {

// Through the generic function type, which converts to any entry's own type without a warning.
template <typename Entry>
Entry LibraryEntry(HMODULE library, const char* name, const std::string& path) {
  auto entry = reinterpret_cast<Entry>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
  if (!entry) throw HookLibraryError(path, true);
  return entry;
}

}  // namespace

// By full path, beside the executable: never a library of that name found elsewhere.
HookLibrary::HookLibrary(std::string folder)
    : path_((folder.empty() ? WinProcess().ExecutableFolder() : folder) +
            WideToUtf8(hook::kLibraryName)) {}

HookLibrary::~HookLibrary() {
  if (module_) FreeLibrary(module_);
}

void HookLibrary::Load() {
  if (module_) return;
  std::wstring path = Utf8ToWide(path_);
  HMODULE module = LoadLibraryW(path.c_str());
  if (!module) {
    throw HookLibraryError(path_, GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES);
  }
  try {
    getMsgProc_ = LibraryEntry<HOOKPROC>(module, hook::kGetMsgProcName, path_);
    callWndProc_ = LibraryEntry<HOOKPROC>(module, hook::kCallWndProcName, path_);
    setReceiver_ = LibraryEntry<void (*)(HWND)>(module, hook::kSetReceiverName, path_);
    setWatch_ = LibraryEntry<void (*)(HWND, HWND)>(module, hook::kSetWatchName, path_);
    beat_ = LibraryEntry<void (*)()>(module, hook::kBeatName, path_);
    setInterest_ = LibraryEntry<void (*)(DWORD)>(module, hook::kSetInterestName, path_);
    offersMade_ = LibraryEntry<DWORD (*)()>(module, hook::kOffersMadeName, path_);
  } catch (const std::exception&) {
    FreeLibrary(module);
    throw;
  }
  module_ = module;
}

std::uintptr_t HookLibrary::SetHook(HookKind kind, DWORD threadId) {
  Load();
  HHOOK hook = kind == HookKind::Messages
                   ? SetWindowsHookExW(WH_GETMESSAGE, getMsgProc_, module_, threadId)
                   : SetWindowsHookExW(WH_CALLWNDPROC, callWndProc_, module_, threadId);
  return reinterpret_cast<std::uintptr_t>(hook);
}

void HookLibrary::RemoveHook(std::uintptr_t hook) {
  if (hook) UnhookWindowsHookEx(reinterpret_cast<HHOOK>(hook));
}

void HookLibrary::SetReceiver(HWND receiver) {
  if (module_) setReceiver_(receiver);
}

void HookLibrary::SetWatch(HWND watched, HWND watcher) {
  if (module_) setWatch_(watched, watcher);
}

void HookLibrary::Beat() {
  if (module_) beat_();
}

void HookLibrary::SetInterest(std::uint32_t interest) {
  if (module_) setInterest_(interest);
}

std::uint32_t HookLibrary::OffersMade() { return module_ ? offersMade_() : 0; }

}  // namespace tolvane
