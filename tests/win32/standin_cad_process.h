// standin_cad.exe started beside this executable as a child process, seen from a test: its
// windows, its requests (this object is the reply window), and an end that never leaves it running.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/sim_cad.h"
#include "standin/standin_protocol.h"
#include "tests/win32/program_bitness.h"
#include "win32/message_window.h"

namespace tolvane::test {

class StandInCadProcess : private MessageWindow {
 public:
  // Starts the stand-in of that release and bitness and waits until its main window is up;
  // throws if it is not. Without a release the stand-in takes it from its environment, as when
  // Tolvane starts it.
  explicit StandInCadProcess(std::optional<sim::CadRelease> release = std::nullopt,
                             Bitness bitness = kOwnBitness);
  // Closes the stand-in, and ends it if it does not go within a few seconds.
  ~StandInCadProcess() override;

  HWND MainWindow() const { return mainWindow_; }
  // The drawing view, found through the window tree: main window, MDI client, drawing, view.
  HWND View() const;
  DWORD ThreadId() const { return process_.dwThreadId; }
  DWORD ProcessId() const { return process_.dwProcessId; }

  // The answer's fields; nothing when the stand-in refused the request or did not answer in time.
  // Sent to this process's main window: every Wine process on the prefix shares one desktop, so
  // a search by class could find another run's stand-in.
  std::optional<std::vector<std::string>> Request(standin::Request request,
                                                  const std::vector<std::string>& fields = {});
  // The command line now: the prompt, a blank and what has been typed.
  std::string Line();
  // Posted input is handled after requests sent meanwhile: this waits for its effect.
  bool WaitForLine(const std::string& line, DWORD timeoutMs = 5000);

  void Close() const;
  bool WaitForExit(DWORD timeoutMs) const;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  PROCESS_INFORMATION process_ = {};
  HWND mainWindow_ = nullptr;
  std::optional<std::vector<std::string>> reply_;
};

}  // namespace tolvane::test
