// The program's process: its command line and folder as the test sets them, and a marker shared
// by every simulated instance on one machine.
#pragma once

#include <memory>

#include "platform/process.h"
#include "sim/sim_clock.h"

namespace tolvane::sim {

struct InstanceMarker {
  bool held = false;
};

class SimProcess : public Process {
 public:
  // The local clock starts at 2004-12-07 15:30:12 and follows the virtual time.
  SimProcess(std::string commandLine, std::string executableFolder,
             std::shared_ptr<InstanceMarker> marker, const SimClock& clock)
      : commandLine_(std::move(commandLine)),
        executableFolder_(std::move(executableFolder)),
        marker_(std::move(marker)),
        clock_(clock) {}
  ~SimProcess() override;

  bool Ended() const { return ended_; }

  bool AcquireSingleInstance() override;
  std::string CommandLine() override { return commandLine_; }
  std::string ExecutableFolder() override { return executableFolder_; }
  void End() override { ended_ = true; }
  LocalTime Now() override;

 private:
  std::string commandLine_;
  std::string executableFolder_;
  std::shared_ptr<InstanceMarker> marker_;
  const SimClock& clock_;
  bool holdsMarker_ = false;
  bool ended_ = false;
};

}  // namespace tolvane::sim
