// The program's entry: the adapters bundled for the core, start-up, then the message loop.
#include "win32/windows_api.h"
#include <objbase.h>

#include "core/app.h"
#include "core/guard.h"
#include "core/startup.h"
#include "core/subsystem_windows.h"
#include "input/command_box.h"
#include "win32/main_window.h"
#include "win32/win_host.h"
#include "win32/win_subsystem_windows.h"

namespace tolvane {
namespace {

int RunMessageLoop() {
  MSG message = {};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

// Declared in the order they are needed, so they go in reverse: the App (and with it the
// component and the timers) before the scheduler and the windows it uses.
int Run() {
  WinHost windows;
  WinSubsystemWindows subsystemWindows;
  App app(windows.host, subsystemWindows);
  MainWindow mainWindow([&] { UnloadMainWindow(app); });
  windows.ui.SetMenuOwner(mainWindow.Handle());
  mainWindow.SetEvents({[&] { OnCommandTextChanged(app); },
                        [&](int virtualKey) { return OnCommandBoxKey(app, virtualKey); },
                        [&] { OnCommandListDoubleClick(app); }});

  bool started = false;
  RunGuarded([&] { started = Startup(app, mainWindow); });
  if (!started) return 0;
  return RunMessageLoop();
}

}  // namespace
}  // namespace tolvane

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // The component and the script control live in this thread's single-threaded apartment.
  HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  int exitCode = 0;
  tolvane::RunGuarded([&] { exitCode = tolvane::Run(); });
  if (SUCCEEDED(com)) CoUninitialize();
  return exitCode;
}
