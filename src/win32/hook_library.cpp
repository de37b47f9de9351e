#include "win32/hook_library.h"

#include <stdexcept>
#include <string>

#include "win32/hook/hook_protocol.h"
#include "win32/wide_text.h"
#include "win32/win_process.h"

namespace tolvane {
namespace {

// Through the generic function type, which converts to any entry's own type without a warning.
template <typename Entry>
Entry LibraryEntry(HMODULE library, const char* name) {
  auto entry = reinterpret_cast<Entry>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
  if (!entry) throw std::runtime_error("the hook library lacks an entry");
  return entry;
}

}  // namespace

HookLibrary::~HookLibrary() {
  if (module_) FreeLibrary(module_);
}

void HookLibrary::Load() {
  if (module_) return;
  // By full path, beside the executable: never a library of that name found elsewhere.
  std::wstring path = Utf8ToWide(WinProcess().ExecutableFolder()) + hook::kLibraryName;
  HMODULE module = LoadLibraryW(path.c_str());
  if (!module) throw std::runtime_error("the hook library could not be loaded");
  try {
    getMsgProc_ = LibraryEntry<HOOKPROC>(module, hook::kGetMsgProcName);
    callWndProc_ = LibraryEntry<HOOKPROC>(module, hook::kCallWndProcName);
    setReceiver_ = LibraryEntry<void (*)(HWND)>(module, hook::kSetReceiverName);
    setWatch_ = LibraryEntry<void (*)(HWND, HWND)>(module, hook::kSetWatchName);
  } catch (const std::exception&) {
    FreeLibrary(module);
    throw;
  }
  module_ = module;
}

}  // namespace tolvane
