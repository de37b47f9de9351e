// The Windows shell: verbs on files and URLs, associations, short paths, starting programs.
#pragma once

#include <functional>
#include <string>

#include "platform/types.h"

namespace tolvane {

class Shell {
 public:
  virtual ~Shell() = default;
  // ShellExecute: the system's result code (greater than 32 on success, 31 = no association).
  virtual long Execute(WindowHandle owner, const std::string& verb, const std::string& file,
                       const std::string& parameters, const std::string& directory,
                       int showCommand) = 0;
  // GetShortPathName into a buffer of `size` characters: the raw buffer text; empty when the path
  // does not exist.
  virtual std::string ShortPathName(const std::string& path, long size) = 0;
  // FindExecutable: the system's result code, and the associated program in `executable`.
  virtual long FindExecutable(const std::string& file, const std::string& directory,
                              std::string& executable) = 0;
  virtual WindowHandle DesktopWindow() = 0;
  // Starts a command line as a new process in a normal window with focus; false when it failed.
  virtual bool StartProcess(const std::string& commandLine) = 0;
  // Starts a command line as a new process, its window shown with `showCommand` and given the
  // focus, calls `started`, and returns when that process has ended; this program's windows go on
  // answering meanwhile. False when it could not be started. A process that cannot be queried is
  // not waited for.
  virtual bool RunProcessToEnd(const std::string& commandLine, int showCommand,
                               const std::function<void()>& started) = 0;
};

}  // namespace tolvane
