// The steps and windows of other subsystems as far as the core, the CAD link and the command
// interpreter reach them: the tray, the key map, the command box, the popup menu, the window hook,
// the toolbox and its palettes. Each host overrides what it has; a step left as it is here does
// nothing, and a window left as it is here is never open.
#pragma once

#include <string>

#include "platform/types.h"

namespace tolvane {

struct App;

class LaterParts {
 public:
  virtual ~LaterParts() = default;

  // The key-map learning dialog, modal; it builds the key map itself when it closes.
  virtual void RunKeyMapLearning(App&) {}

  // The table editors, the settings dialog (on one of its tabs) and the batch window, modal.
  virtual void OpenSurgeKeyEditor(App&) {}
  virtual void OpenShortCmdEditor(App&) {}
  // True when the popup table was changed.
  virtual bool OpenPopupEditor(App&) { return false; }
  virtual void OpenProperties(App&, int /*tab*/) {}
  // True when the batch run completed (the focus then stays where the run left it).
  virtual bool OpenBatch(App&) { return false; }
  // The editor selection dialog, modal: the program that edits scripts.
  virtual void ChooseScriptEditor(App&) {}

  // The toolbox window; sizes and places in twips.
  virtual bool ToolBoxOpen(App&) { return false; }
  virtual void ShowToolBox(App&) {}
  virtual void UnloadToolBox(App&) {}
  // The toolbox's font and its place beside the CAD after the settings changed.
  virtual void ApplyToolBoxFont(App&) {}
  virtual void AlignToolBox(App&) {}
  virtual bool ToolBoxMinimized(App&) { return false; }
  virtual void RestoreToolBox(App&) {}
  virtual void MinimizeToolBox(App&) {}
  virtual Rect ToolBoxBounds(App&) { return {}; }
  virtual void MoveToolBox(App&, int /*left*/, int /*top*/) {}
  virtual void ChangeScreenMenuPage(App&, const std::string& /*page*/) {}
  virtual void ChangeLayerGroup(App&, const std::string& /*group*/) {}

  // Shutdown. First every open modal window ends through its own closing step (an editor stores
  // its table), the innermost first; then the other windows are unloaded.
  virtual void CloseOpenDialogs(App&) {}
  virtual void UnloadOtherWindows(App&) {}
};

}  // namespace tolvane
