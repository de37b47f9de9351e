// The Windows shell through its ANSI functions, with CP932 text.
#pragma once

#include "platform/shell.h"

namespace tolvane {

// Each member converts UTF-8 to CP932 for the ANSI calls, except RunProcessToEnd, which uses the
// wide functions. Execute and FindExecutable return the shell's raw result, in which 32 or less is
// an error code.
class WinShell : public Shell {
 public:
  long Execute(WindowHandle owner, const std::string& verb, const std::string& file,
               const std::string& parameters, const std::string& directory,
               int showCommand) override;
  std::string ShortPathName(const std::string& path, long size) override;
  long FindExecutable(const std::string& file, const std::string& directory,
                      std::string& executable) override;
  WindowHandle DesktopWindow() override;
  bool StartProcess(const std::string& commandLine) override;
  bool RunProcessToEnd(const std::string& commandLine, int showCommand,
                       const std::function<void()>& started) override;
};

}  // namespace tolvane
