// The bundle of ports a host hands to the core.
#pragma once

#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "platform/remote_body.h"
#include "platform/scheduler.h"
#include "platform/script_engine.h"
#include "platform/shell.h"
#include "platform/tray.h"
#include "platform/ui.h"
#include "platform/window_hook.h"

namespace tolvane {

struct Host {
  Process& process;
  Profile& profile;
  Files& files;
  Shell& shell;
  Desktop& desktop;
  Ui& ui;
  Scheduler& scheduler;
  ScriptEngineFactory& scriptEngines;
  RemoteBodyFactory& remoteBodies;
  // The hook on the CAD's input thread, and the watch on the CAD's main window.
  WindowHook& whkAcad;
  CadWindowWatch& sbcAcad;
  Tray& tray;
};

}  // namespace tolvane
