// The shell: every request is kept for the test to read; associations and results are set by it.
// Short paths are the paths themselves (the simulated disk has no 8.3 names), empty when missing.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/files.h"
#include "platform/shell.h"

namespace tolvane::sim {

struct ShellRequest {
  WindowHandle owner = 0;
  std::string verb;
  std::string file;
  int showCommand = 0;
};

class SimShell : public Shell {
 public:
  static constexpr WindowHandle kDesktopWindow = 0x10010;

  explicit SimShell(Files& files) : files_(files) {}

  // The result of Execute for a verb (42, a success, when not set).
  void SetVerbResult(const std::string& verb, long result) { verbResults_[verb] = result; }
  // The program FindExecutable answers for every file; empty: no association.
  void SetDrawingProgram(std::string program) { drawingProgram_ = std::move(program); }
  void SetStartSucceeds(bool succeeds) { startSucceeds_ = succeeds; }
  // What happens while a process started by RunProcessToEnd runs; the process ends when it
  // returns (at once when none is set).
  void SetWhileRunning(std::function<void(const std::string& commandLine)> whileRunning) {
    whileRunning_ = std::move(whileRunning);
  }

  const std::vector<ShellRequest>& Requests() const { return requests_; }
  // The command lines of every process started, waited for or not.
  const std::vector<std::string>& Started() const { return started_; }

  long Execute(WindowHandle owner, const std::string& verb, const std::string& file,
               const std::string& parameters, const std::string& directory,
               int showCommand) override;
  std::string ShortPathName(const std::string& path, long size) override;
  long FindExecutable(const std::string& file, const std::string& directory,
                      std::string& executable) override;
  WindowHandle DesktopWindow() override { return kDesktopWindow; }
  bool StartProcess(const std::string& commandLine) override;
  bool RunProcessToEnd(const std::string& commandLine, int showCommand,
                       const std::function<void()>& started) override;

 private:
  Files& files_;
  std::map<std::string, long> verbResults_;
  std::string drawingProgram_;
  bool startSucceeds_ = true;
  std::function<void(const std::string&)> whileRunning_;
  std::vector<ShellRequest> requests_;
  std::vector<std::string> started_;
};

}  // namespace tolvane::sim
