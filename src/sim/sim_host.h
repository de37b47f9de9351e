// Every port in memory, over a root folder that stands for the disk, bundled as a Host.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/host.h"
#include "sim/sim_desktop.h"
#include "sim/sim_files.h"
#include "sim/sim_process.h"
#include "sim/sim_profile.h"
#include "sim/sim_remote_body.h"
#include "sim/sim_scheduler.h"
#include "sim/sim_script_engine.h"
#include "sim/sim_shell.h"
#include "sim/sim_ui.h"

namespace tolvane::sim {

// The folder of the simulated executable.
inline constexpr char kSimAppFolder[] = "C:\\Tolvane\\";

struct SimHost {
  SimHost(std::filesystem::path root, std::string commandLine,
          std::shared_ptr<InstanceMarker> marker = std::make_shared<InstanceMarker>())
      : process(std::move(commandLine), kSimAppFolder, std::move(marker)),
        files(std::move(root)),
        profile(files),
        shell(files),
        host{process, profile, files, shell, desktop, ui, scheduler, scriptEngines, remoteBodies} {}

  SimProcess process;
  SimFiles files;
  SimProfile profile;
  SimShell shell;
  SimDesktop desktop;
  SimUi ui;
  SimScheduler scheduler;
  SimScriptEngineFactory scriptEngines;
  SimRemoteBodyFactory remoteBodies;
  Host host;
};

}  // namespace tolvane::sim
