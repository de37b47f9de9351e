// This program's own process.
#pragma once

#include <string>

namespace tolvane {

class Process {
 public:
  virtual ~Process() = default;
  // Takes the system-wide marker of a running instance; false when another instance holds it.
  virtual bool AcquireSingleInstance() = 0;
  virtual std::string CommandLine() = 0;
  // The folder of the executable, as the system gives it.
  virtual std::string ExecutableFolder() = 0;
  // Ends the message loop once the handler that asks for it has returned.
  virtual void End() = 0;
};

}  // namespace tolvane
