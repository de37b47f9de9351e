// A simulated machine as one run of the program sees it: every port in memory over a root folder
// that stands for the disk, the desktop with the CAD that may run on it, the component over that
// CAD, and the virtual clock.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/host.h"
#include "sim/sim_cad_process.h"
#include "sim/sim_clock.h"
#include "sim/sim_component.h"
#include "sim/sim_desktop.h"
#include "sim/sim_files.h"
#include "sim/sim_process.h"
#include "sim/sim_profile.h"
#include "sim/sim_scheduler.h"
#include "sim/sim_script_engine.h"
#include "sim/sim_shell.h"
#include "sim/sim_tray.h"
#include "sim/sim_ui.h"
#include "sim/sim_window_hook.h"

namespace tolvane::sim {

// The folder of the simulated executable.
inline constexpr char kSimAppFolder[] = "C:\\Tolvane\\";

struct SimHost {
  SimHost(std::filesystem::path root, std::string commandLine,
          std::shared_ptr<InstanceMarker> marker = std::make_shared<InstanceMarker>())
      : process(std::move(commandLine), kSimAppFolder, std::move(marker), clock),
        files(std::move(root)),
        profile(files),
        shell(files),
        desktop(clock),
        scheduler(clock),
        cad(desktop),
        remoteBodies({cad, desktop, clock, ui, failures}),
        windowHook(desktop),
        cadWindowWatch(desktop),
        host{process, profile,       files,        shell,         desktop,
             ui,      scheduler,     scriptEngines, remoteBodies, windowHook, cadWindowWatch,
             tray} {
    // Messages the program posts reach the CAD once the program's thread is back in its loop.
    scheduler.SetAfterTick([this] { desktop.DeliverPosted(); });
    ui.SetPointer([this] { return desktop.CursorPosition(); });
  }
  // The program is gone by now: the CAD closing with the machine must not call back into it.
  ~SimHost() {
    desktop.WatchDestroy(0, {});
    desktop.ClearThreadHook();
  }
  SimHost(const SimHost&) = delete;
  SimHost& operator=(const SimHost&) = delete;

  SimClock clock;
  SimProcess process;
  SimFiles files;
  SimProfile profile;
  SimShell shell;
  SimDesktop desktop;
  SimUi ui;
  SimScheduler scheduler;
  SimScriptEngineFactory scriptEngines;
  SimCadProcess cad;
  ComponentFailures failures;
  SimComponentFactory remoteBodies;
  SimWindowHook windowHook;
  SimCadWindowWatch cadWindowWatch;
  SimTray tray;
  Host host;
};

}  // namespace tolvane::sim
