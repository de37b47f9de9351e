// A scenario on a simulated machine: the program started on it, the CAD beside it, and the user's
// keys and mouse arriving at the CAD's view, so that a test reads like the behaviour it checks.
#pragma once

#include <memory>
#include <string>

#include "base/text.h"
#include "common/fake_command_box.h"
#include "common/sim_fixture.h"
#include "core/app.h"
#include "core/command_box_layout.h"
#include "core/startup.h"
#include "core/subsystem_windows.h"
#include "sim/sim_keyboard.h"

namespace tolvane::testing {

class CadScenario {
 public:
  static constexpr std::uint32_t kKeyDown = 256;
  static constexpr std::uint32_t kKeyUp = 257;
  static constexpr std::uint32_t kMouseMove = 512;
  static constexpr std::uint32_t kLeftButtonDown = 513;
  static constexpr std::uint32_t kLeftButtonUp = 514;

  // Without the other subsystems' steps, or with the test's own.
  CadScenario() : CadScenario(noSubsystemWindows_) {}
  // Minimal settings unless the test writes its own; the greeting already answered.
  explicit CadScenario(SubsystemWindows& subsystemWindows, const std::string& commandLine = "")
      : sim_(machine_.Start(commandLine)), app_(sim_->host, subsystemWindows) {
    machine_.WriteText(kLocalIni, std::string("[System]\r\nTvShowHello=1\r\n") + kKeyMapRows);
    machine_.WriteText(kCommonIni, "[Properties]\r\nTvSearchAcadInterval=1000\r\n");
    // The program's own main window, whose client area is the command box.
    sim::SimWindow main;
    main.title = "短縮コマンド";
    main.threadId = kProgramThreadId;
    commandBox_.window = sim_->desktop.CreateWindow(std::move(main));
  }

  static constexpr std::uint32_t kProgramThreadId = 0x70;

  SimMachine& Machine() { return machine_; }
  sim::SimHost& Sim() { return *sim_; }
  App& Program() { return app_; }
  sim::SimCad& Cad() { return sim_->cad.Cad(); }
  FakeCommandBox& CommandBox() { return commandBox_; }

  bool StartProgram() { return Startup(app_, commandBox_); }
  void StartCad() { sim_->cad.Start(); }
  void CloseCad() { sim_->cad.Close(); }

  // The program's thread runs its timers for `milliseconds`.
  void Run(std::uint64_t milliseconds) {
    sim_->scheduler.Advance(milliseconds);
    sim_->desktop.DeliverPosted();
  }

  // A key pressed and released in the CAD's view, as the keyboard sends it; with Shift held when
  // asked. The key is down (physically) while its messages arrive.
  void PressKey(int virtualKey, bool shift = false) {
    const sim::SimKey* key = sim::KeyByVirtualKey(virtualKey);
    if (!key) return;
    if (shift) KeyMessage(*sim::KeyByVirtualKey(sim::vk::kShift), false);
    KeyMessage(*key, false);
    KeyMessage(*key, true);
    if (shift) KeyMessage(*sim::KeyByVirtualKey(sim::vk::kShift), true);
  }

  // Every character typed on the keyboard in turn, Shift where the character needs it.
  void TypeKeys(const std::string& text) {
    for (long i = 1; i <= Len(text); ++i) {
      bool shift = false;
      const sim::SimKey* key = sim::KeyByCharacter(Mid(text, i, 1), shift);
      if (key) PressKey(key->virtualKey, shift);
    }
  }

  // The mouse moved to a point of the view (client pixels).
  void MoveMouse(Point client) {
    Rect view = sim::SimCadProcess::kViewRect;
    sim_->desktop.SetCursor({view.left + client.x, view.top + client.y});
    sim_->desktop.Input({sim_->cad.View(), kMouseMove, 0, PackPoint(client)});
  }

  // A left click at a drawing point.
  void ClickAt(sim::CadPoint point) {
    Point client = sim_->cad.ToClient(point);
    MoveMouse(client);
    sim_->desktop.SetKeyDown(sim::vk::kLeftButton, true);
    sim_->desktop.Input({sim_->cad.View(), kLeftButtonDown, 1, PackPoint(client)});
    sim_->desktop.SetKeyDown(sim::vk::kLeftButton, false);
    sim_->desktop.Input({sim_->cad.View(), kLeftButtonUp, 0, PackPoint(client)});
  }

  std::string CommandLine() { return Cad().Line(); }

  static std::intptr_t PackPoint(Point client) {
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(client.y & 0xFFFF) << 16) |
                                      static_cast<std::uint32_t>(client.x & 0xFFFF));
  }

 private:
  void KeyMessage(const sim::SimKey& key, bool up) {
    sim_->desktop.SetKeyDown(key.virtualKey, !up);
    sim_->desktop.Input({sim_->cad.View(), up ? kKeyUp : kKeyDown,
                         static_cast<std::uintptr_t>(key.virtualKey), sim::KeyLParam(key, up)});
  }

  SubsystemWindows noSubsystemWindows_;
  SimMachine machine_;
  std::unique_ptr<sim::SimHost> sim_;
  App app_;
  FakeCommandBox commandBox_;
};

}  // namespace tolvane::testing
