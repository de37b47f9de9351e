// A simulated machine with the program's folders beside its executable and both settings files.
#pragma once

#include <memory>
#include <string>

#include "base/codepage.h"
#include "common/temp_folder.h"
#include "core/app.h"
#include "sim/sim_host.h"

namespace tolvane::testing {

inline constexpr char kLocalIni[] = "C:\\Tolvane\\LocalFiles\\LocalSettings.ini";
inline constexpr char kCommonIni[] = "C:\\Tolvane\\CommonFiles\\CommonSettings.ini";

class SimMachine {
 public:
  SimMachine() : marker_(std::make_shared<sim::InstanceMarker>()) {
    sim::SimFiles files(folder_.Path());
    for (const char* path : {"C:", "C:\\Tolvane", "C:\\Tolvane\\LocalFiles",
                             "C:\\Tolvane\\CommonFiles"}) {
      files.CreateFolder(path);
    }
  }

  // A host as one start of the program sees the machine.
  std::unique_ptr<sim::SimHost> Start(const std::string& commandLine = "") {
    return std::make_unique<sim::SimHost>(folder_.Path(), commandLine, marker_);
  }

  // Writes a file of the machine from UTF-8 text, stored in CP932.
  void WriteText(const std::string& path, const std::string& utf8) {
    sim::SimFiles(folder_.Path()).WriteBytes(path, Utf8ToCp932(utf8));
  }
  std::string ReadText(const std::string& path) {
    return Cp932ToUtf8(sim::SimFiles(folder_.Path()).ReadBytes(path).value_or(""));
  }

 private:
  TempFolder folder_;
  std::shared_ptr<sim::InstanceMarker> marker_;
};

}  // namespace tolvane::testing
