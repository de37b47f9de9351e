/*
 * Answers shell requests from the test's settings. Execute records each request and returns the
 * verb's set result, and FindExecutable checks the file on the simulated disk before naming the
 * drawing program. RunProcessToEnd starts through StartProcess and treats the test's activity as
 * the process's lifetime.
 */
#include "sim/sim_shell.h"

namespace tolvane::sim {
namespace {

// Values above 32 mean success for Execute; 2 and 31 are the file-not-found and no-association
// codes.
constexpr long kSuccess = 42;
constexpr long kFileNotFound = 2;
constexpr long kNoAssociation = 31;

}  // namespace

long SimShell::Execute(WindowHandle owner, const std::string& verb, const std::string& file,
                       const std::string&, const std::string&, int showCommand) {
  requests_.push_back({owner, verb, file, showCommand});
  auto result = verbResults_.find(verb);
  return result == verbResults_.end() ? kSuccess : result->second;
}

// The path is cut to size - 1 characters to leave room for the terminator; size 0 or less, or a
// path that is neither file nor folder, gives an empty string.
std::string SimShell::ShortPathName(const std::string& path, long size) {
  if (!files_.Exists(path) && !files_.FolderExists(path)) return {};
  return path.substr(0, static_cast<size_t>(size > 0 ? size - 1 : 0));
}

long SimShell::FindExecutable(const std::string& file, const std::string&,
                              std::string& executable) {
  if (!files_.Exists(file)) return kFileNotFound;
  if (drawingProgram_.empty()) return kNoAssociation;
  executable = drawingProgram_;
  return kSuccess;
}

// A failed start is not recorded in Started.
bool SimShell::StartProcess(const std::string& commandLine) {
  if (startSucceeds_) started_.push_back(commandLine);
  return startSucceeds_;
}

// started runs only after a successful start and before the whileRunning activity; the show
// command is ignored.
bool SimShell::RunProcessToEnd(const std::string& commandLine, int,
                               const std::function<void()>& started) {
  if (!StartProcess(commandLine)) return false;
  started();
  if (whileRunning_) whileRunning_(commandLine);
  return true;
}

}  // namespace tolvane::sim
