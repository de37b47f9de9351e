/*
 * Builds the one simulated machine that the stateful targets share. An empty temporary folder
 * serves as the simulated host's disk. A Host takes most services from the SimHost, but its
 * profile, files and UI come from the machine's own members. An App is wired to that Host with
 * fixed folder and INI paths. Machine() makes the machine at first call, and the destructor
 * deletes the folder.
 */
#include "fuzz_machine.h"

#include <stdlib.h>

#include <cstdlib>
#include <string>

namespace tolvane::fuzz {
namespace {

// The simulated host's own disk, which stays empty: the program's files are in memory.
std::filesystem::path FreshRoot() {
  // mkdtemp replaces the trailing XXXXXX in the buffer itself, so the pattern becomes the new
  // folder's path; if no folder can be made the run aborts.
  std::string pattern = (std::filesystem::temp_directory_path() / "tolvane-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  return pattern;
}

}  // namespace

int DismissingUi::MessageBox(const std::string&, const std::string&, int style) {
  // The low four bits pick the button set: Yes/No answers No, and any set other than OK alone
  // answers Cancel.
  switch (style & 0x0F) {
    case mb::kOkOnly: return mb::kOk;
    case mb::kYesNo: return mb::kNo;
    default: return mb::kCancel;
  }
}

FuzzMachine::FuzzMachine()
    : root_(FreshRoot()), sim_(std::make_unique<sim::SimHost>(root_, "")) {
  Host& simulated = sim_->host;
  host_ = std::make_unique<Host>(Host{simulated.process, profile_, files_, simulated.shell,
                                      simulated.desktop, ui_, simulated.scheduler,
                                      simulated.scriptEngines, simulated.remoteBodies,
                                      simulated.whkAcad, simulated.sbcAcad, simulated.tray});
  // app_ is the last member, so it is built after everything it refers to and destroyed first.
  app_ = std::make_unique<App>(*host_, subsystemWindows_);
  App& app = *app_;
  app.AppFolder = "C:\\Tolvane\\";
  app.LocalFolder = app.AppFolder + "LocalFiles\\";
  app.CommonFolder = app.AppFolder + "CommonFiles\\";
  app.TempFolder = app.AppFolder + "Temporary\\";
  app.LocalIniPath = kLocalIni;
  app.CommonIniPath = kCommonIni;
  app.ini.SetCommonIniPath(kCommonIni);
  app.AppTitle = "Tolvane";
  app.commandBox = &commandBox_;
}

FuzzMachine::~FuzzMachine() {
  std::error_code error;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(root_, error);
}

void FuzzMachine::WriteFile(const std::string& path, std::string_view bytes) {
  files_.Write(path, std::string(bytes));
}

FuzzMachine& Machine() {
  // A function-local static is made once, at the first call, and destroyed when the program exits.
  static FuzzMachine machine;
  return machine;
}

}  // namespace tolvane::fuzz
