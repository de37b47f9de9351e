// TolvaneHookHelper32.exe and TolvaneHookHelper64.exe: set the hooks on a CAD of this bitness for
// a Tolvane.exe of the other one, and keep them while Tolvane is linked (hook_helper_protocol.h).
#include <cwchar>
#include <map>

#include "platform/window_hook.h"
#include "win32/hook/hook_helper_protocol.h"
#include "win32/hook_library.h"
#include "win32/windows_api.h"

namespace {

using namespace tolvane;

HookLibrary* library = nullptr;
std::map<std::uintptr_t, std::uintptr_t>* hooks = nullptr;
std::uintptr_t lastHookId = 0;

HWND WindowOf(WPARAM value) {
  return reinterpret_cast<HWND>(static_cast<LONG_PTR>(static_cast<LONG>(value)));
}

LRESULT CALLBACK HelperProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case hook::kHelperSetHook: {
      std::uintptr_t hook = library->SetHook(static_cast<HookKind>(wParam),
                                             static_cast<DWORD>(lParam));
      if (!hook) return 0;
      (*hooks)[++lastHookId] = hook;
      return static_cast<LRESULT>(lastHookId);
    }
    case hook::kHelperRemoveHook:
      if (auto found = hooks->find(wParam); found != hooks->end()) {
        library->RemoveHook(found->second);
        hooks->erase(found);
      }
      return 0;
    case hook::kHelperSetReceiver:
      library->SetReceiver(WindowOf(wParam));
      return 0;
    case hook::kHelperSetWatch:
      library->SetWatch(WindowOf(wParam), WindowOf(static_cast<WPARAM>(lParam)));
      return 0;
    case hook::kHelperBeat:
      library->Beat();
      return 0;
    case hook::kHelperSetInterest:
      library->SetInterest(static_cast<std::uint32_t>(wParam));
      return 0;
    case hook::kHelperOffersMade:
      return static_cast<LRESULT>(library->OffersMade());
    case WM_CLOSE:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

bool ReadProcessIds(DWORD& tolvane, DWORD& cad) {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!arguments) return false;
  bool read = count == 3;
  if (read) {
    tolvane = static_cast<DWORD>(std::wcstoul(arguments[1], nullptr, 10));
    cad = static_cast<DWORD>(std::wcstoul(arguments[2], nullptr, 10));
    read = tolvane != 0 && cad != 0;
  }
  LocalFree(arguments);
  return read;
}

// Until asked to end, or until Tolvane or the CAD is gone.
void Serve(HANDLE tolvane, HANDLE cad) {
  HANDLE peers[] = {tolvane, cad};
  for (;;) {
    DWORD woken = MsgWaitForMultipleObjects(2, peers, FALSE, INFINITE, QS_ALLINPUT);
    if (woken != WAIT_OBJECT_0 + 2) return;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) return;
      DispatchMessageW(&message);
    }
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  DWORD tolvaneId = 0;
  DWORD cadId = 0;
  if (!ReadProcessIds(tolvaneId, cadId)) return hook::kHelperBadCommandLine;
  HookLibrary hookLibrary;
  try {
    hookLibrary.Load();
  } catch (const HookLibraryError& error) {
    return error.Found() ? hook::kHelperLibraryUnusable : hook::kHelperLibraryMissing;
  }
  HANDLE tolvane = OpenProcess(SYNCHRONIZE, FALSE, tolvaneId);
  HANDLE cad = OpenProcess(SYNCHRONIZE, FALSE, cadId);
  if (!tolvane || !cad) return hook::kHelperPeerGone;

  std::map<std::uintptr_t, std::uintptr_t> hookTable;
  library = &hookLibrary;
  hooks = &hookTable;
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = HelperProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = hook::kHelperWindowClass;
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, hook::kHelperWindowClass,
                                hook::HelperWindowName(tolvaneId, cadId).c_str(), 0, 0, 0, 0, 0,
                                HWND_MESSAGE, nullptr, instance, nullptr);
  if (!window) return hook::kHelperPeerGone;
  Serve(tolvane, cad);

  // The hooks go, and the copies inside the CAD stop offering and reporting.
  for (const auto& [id, hook] : hookTable) hookLibrary.RemoveHook(hook);
  hookLibrary.SetReceiver(nullptr);
  hookLibrary.SetWatch(nullptr, nullptr);
  DestroyWindow(window);
  CloseHandle(tolvane);
  CloseHandle(cad);
  return 0;
}
