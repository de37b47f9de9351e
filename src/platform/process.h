// This program's own process.
#pragma once

#include <string>

namespace tolvane {

// A moment of the local clock.
struct LocalTime {
  int year = 0;  // four digits
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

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
  virtual LocalTime Now() = 0;
};

}  // namespace tolvane
