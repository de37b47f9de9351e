// A simulated machine for the targets that need the program's state: one host and one App for the
// whole run, its files in memory (the private-profile functions over them as the simulated host
// performs them), and the files each input writes.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "common/fake_command_box.h"
#include "core/app.h"
#include "core/subsystem_windows.h"
#include "memory_files.h"
#include "sim/sim_host.h"

namespace tolvane::fuzz {

inline constexpr char kLocalIni[] = "C:\\Tolvane\\LocalFiles\\LocalSettings.ini";
inline constexpr char kCommonIni[] = "C:\\Tolvane\\CommonFiles\\CommonSettings.ini";

// A user who closes every box the cautious way and dismisses every menu. Nothing is kept: a run
// shows boxes without end, and memory that grows with every input reads to the fuzzer as a leak.
class DismissingUi : public Ui {
 public:
  int MessageBox(const std::string&, const std::string&, int style) override;
  void SetBusyPointer(bool) override {}
  std::optional<MenuChoice> PopUpMenu(const MenuBar&, const std::string&) override {
    return std::nullopt;
  }
};

class FuzzMachine {
 public:
  FuzzMachine();
  ~FuzzMachine();
  FuzzMachine(const FuzzMachine&) = delete;
  FuzzMachine& operator=(const FuzzMachine&) = delete;

  App& Program() { return *app_; }
  sim::SimHost& Sim() { return *sim_; }
  // Stores the bytes as the file's content, as they are.
  void WriteFile(const std::string& path, std::string_view bytes);

 private:
  std::filesystem::path root_;
  std::unique_ptr<sim::SimHost> sim_;
  MemoryFiles files_;
  DismissingUi ui_;
  sim::SimProfile profile_{files_};
  std::unique_ptr<Host> host_;
  SubsystemWindows subsystemWindows_;
  testing::FakeCommandBox commandBox_;
  std::unique_ptr<App> app_;
};

// The machine of this run, made at the first call and removed when the run ends.
FuzzMachine& Machine();

}  // namespace tolvane::fuzz
