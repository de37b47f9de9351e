#include "win32/hook_helper_site.h"

#include "platform/window_hook.h"
#include "win32/hook/hook_helper_protocol.h"
#include "win32/hook/hook_protocol.h"
#include "win32/wide_text.h"
#include "win32/win_process.h"

namespace tolvane {
namespace {

// How long the helper may take to start, and to answer a request.
constexpr DWORD kHelperStartMs = 10000;
constexpr DWORD kHelperAnswerMs = 5000;

constexpr const wchar_t* kOtherLibraryName =
    sizeof(void*) == 8 ? hook::kLibraryName32 : hook::kLibraryName64;

bool Exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A window handle as the helper reads it: its 32 bits.
WPARAM HandleValue(HWND window) {
  return static_cast<WPARAM>(static_cast<DWORD>(reinterpret_cast<UINT_PTR>(window)));
}

}  // namespace

HookHelperSite::HookHelperSite(std::string folder)
    : folder_(folder.empty() ? WinProcess().ExecutableFolder() : std::move(folder)) {}

HookHelperSite::~HookHelperSite() { End(); }

std::uintptr_t HookHelperSite::SetHook(HookKind kind, DWORD threadId) {
  DWORD cadProcess = ProcessOfThread(threadId);
  if (cadProcess == 0) return 0;
  StartFor(cadProcess);
  return static_cast<std::uintptr_t>(
      Ask(hook::kHelperSetHook, static_cast<WPARAM>(kind), static_cast<LPARAM>(threadId)));
}

void HookHelperSite::RemoveHook(std::uintptr_t hook) {
  if (hook) Ask(hook::kHelperRemoveHook, static_cast<WPARAM>(hook));
}

void HookHelperSite::SetReceiver(HWND receiver) {
  Ask(hook::kHelperSetReceiver, HandleValue(receiver));
}

void HookHelperSite::SetWatch(HWND watched, HWND watcher) {
  Ask(hook::kHelperSetWatch, HandleValue(watched), static_cast<LPARAM>(HandleValue(watcher)));
}

// Posted: the heartbeat must never hold up this thread.
void HookHelperSite::Beat() {
  if (window_) PostMessageW(window_, hook::kHelperBeat, 0, 0);
}

void HookHelperSite::SetInterest(std::uint32_t interest) {
  Ask(hook::kHelperSetInterest, static_cast<WPARAM>(interest));
}

std::uint32_t HookHelperSite::OffersMade() {
  return static_cast<std::uint32_t>(Ask(hook::kHelperOffersMade));
}

DWORD HookHelperSite::HelperProcessId() const {
  if (!helper_.hProcess || WaitForSingleObject(helper_.hProcess, 0) == WAIT_OBJECT_0) return 0;
  return helper_.dwProcessId;
}

LRESULT HookHelperSite::Ask(UINT request, WPARAM wParam, LPARAM lParam) const {
  DWORD_PTR answer = 0;
  if (!window_ || !SendMessageTimeoutW(window_, request, wParam, lParam,
                                       SMTO_NORMAL | SMTO_ABORTIFHUNG, kHelperAnswerMs, &answer)) {
    return 0;
  }
  return static_cast<LRESULT>(answer);
}

void HookHelperSite::StartFor(DWORD cadProcess) {
  if (cadProcess == cadProcess_ && HelperProcessId() != 0) return;
  End();
  std::wstring folder = Utf8ToWide(folder_);
  std::wstring path = folder + hook::kOtherHelperName;
  if (!Exists(path)) throw HookLibraryError(WideToUtf8(path), false);
  std::wstring commandLine = L"\"" + path + L"\" " + std::to_wstring(GetCurrentProcessId()) +
                             L" " + std::to_wstring(cadProcess);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &helper_)) {
    helper_ = {};
    throw HookLibraryError(WideToUtf8(path), true);
  }
  CloseHandle(helper_.hThread);
  helper_.hThread = nullptr;
  cadProcess_ = cadProcess;

  std::wstring name = hook::HelperWindowName(GetCurrentProcessId(), cadProcess);
  DWORD started = GetTickCount();
  while (!window_) {
    window_ = FindWindowExW(HWND_MESSAGE, nullptr, hook::kHelperWindowClass, name.c_str());
    if (window_) break;
    bool ended = WaitForSingleObject(helper_.hProcess, 20) == WAIT_OBJECT_0;
    if (ended || GetTickCount() - started > kHelperStartMs) {
      DWORD code = 0;
      GetExitCodeProcess(helper_.hProcess, &code);
      End();
      // A helper that ended for want of its library names the library.
      if (code == hook::kHelperLibraryMissing || code == hook::kHelperLibraryUnusable) {
        throw HookLibraryError(WideToUtf8(folder + kOtherLibraryName),
                               code == hook::kHelperLibraryUnusable);
      }
      throw HookLibraryError(WideToUtf8(path), true);
    }
  }
}

void HookHelperSite::End() {
  if (helper_.hProcess) {
    if (window_) PostMessageW(window_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(helper_.hProcess, kHelperAnswerMs) != WAIT_OBJECT_0) {
      TerminateProcess(helper_.hProcess, 1);
    }
    CloseHandle(helper_.hProcess);
  }
  helper_ = {};
  window_ = nullptr;
  cadProcess_ = 0;
}

}  // namespace tolvane
