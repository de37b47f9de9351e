// Every port on the real system, bundled for the core.
#pragma once

#include "platform/host.h"
#include "win32/win_cad_window_watch.h"
#include "win32/win_desktop.h"
#include "win32/win_files.h"
#include "win32/win_process.h"
#include "win32/win_profile.h"
#include "win32/win_remote_body.h"
#include "win32/win_scheduler.h"
#include "win32/win_script_engine.h"
#include "win32/win_shell.h"
#include "win32/win_tray.h"
#include "win32/win_ui.h"
#include "win32/win_window_hook.h"

namespace tolvane {

// Owns one object of each Windows port and a Host built from them; members are constructed in
// declaration order, which is why host is declared after every port it is given.
struct WinHost {
  WinProcess process;
  WinProfile profile;
  WinFiles files;
  WinShell shell;
  WinDesktop desktop;
  WinUi ui;
  WinScheduler scheduler;
  WinScriptEngineFactory scriptEngines;
  WinRemoteBodyFactory remoteBodies;
  WinWindowHook windowHook;
  WinCadWindowWatch cadWindowWatch;
  WinTray tray;
  Host host{process,      profile,    files,          shell, desktop, ui, scheduler, scriptEngines,
            remoteBodies, windowHook, cadWindowWatch, tray};
};

}  // namespace tolvane
