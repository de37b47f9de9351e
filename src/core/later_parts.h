// The steps and windows of other subsystems as far as the core, the CAD link and the command
// interpreter reach them: the tray, the key map, the command box, the popup menu, the window hook,
// the toolbox and its palettes. Each host overrides what it has; a step left as it is here does
// nothing, and a window left as it is here is never open.
#pragma once

#include <string>

#include "platform/tray.h"
#include "platform/types.h"

namespace tolvane {

struct App;

class LaterParts {
 public:
  virtual ~LaterParts() = default;

  // Start-up.
  virtual void SetTrayMenuChecks(App&) {}
  // The key-map learning dialog, modal; it builds the key map itself when it closes.
  virtual void RunKeyMapLearning(App&) {}
  virtual void AddTrayIcon(App&) {}

  // The tray picture of the CAD link.
  virtual void SetTrayPicture(App&, TrayPicture) {}
  // A check mark of a tool of the tray menu "PopTray".
  virtual void SetTrayCheck(App&, const std::string& /*tool*/, bool /*checked*/) {}

  // The toolbox window; sizes and places in twips.
  virtual bool ToolBoxOpen(App&) { return false; }
  virtual void ShowToolBox(App&) {}
  virtual void UnloadToolBox(App&) {}
  virtual bool ToolBoxMinimized(App&) { return false; }
  virtual void RestoreToolBox(App&) {}
  virtual void MinimizeToolBox(App&) {}
  virtual Rect ToolBoxBounds(App&) { return {}; }
  virtual void MoveToolBox(App&, int /*left*/, int /*top*/) {}
  virtual void ChangeScreenMenuPage(App&, const std::string& /*page*/) {}
  virtual void ChangeLayerGroup(App&, const std::string& /*group*/) {}

  // Shutdown.
  virtual void RemoveTrayIcon(App&) {}
  virtual void UnloadOtherWindows(App&) {}
};

}  // namespace tolvane
