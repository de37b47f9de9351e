// The steps of start-up and shutdown that belong to other subsystems: the tray, the key map, the
// command box, the popup menu, the CAD watch and the other windows. Each host overrides what it
// has; a step left as it is here does nothing.
#pragma once

namespace tolvane {

struct App;

class LaterParts {
 public:
  virtual ~LaterParts() = default;

  // Start-up.
  virtual void SetTrayMenuChecks(App&) {}
  virtual void BuildKeyMap(App&) {}
  // The key-map learning dialog, modal; it builds the key map itself when it closes.
  virtual void RunKeyMapLearning(App&) {}
  virtual void FillCommandList(App&) {}
  virtual void RefreshPopupMenu(App&) {}
  virtual void AddTrayIcon(App&) {}

  // The CAD search and alive ticks.
  virtual void SearchTick(App&) {}
  virtual void AliveTick(App&) {}

  // Shutdown.
  virtual void SwitchHookOff(App&) {}
  virtual void RemoveTrayIcon(App&) {}
  virtual void UnloadOtherWindows(App&) {}
};

}  // namespace tolvane
