// The windows and steps of the other subsystems as the core, the CAD link and the command
// interpreter reach them: the key-map learning, the table editors, the settings, the batch window,
// the editor selection and the toolbox with its palettes. The Windows host has every one of them.
//
// A host without windows (the simulated host of the tests, a benchmark) keeps the defaults, and
// each default is the answer of a host that has no such window: nothing opens, nothing changes,
// and the caller goes on as after a window the user closed at once. None of them fails, since the
// callers have nothing to do about a window that is not there.
#pragma once

#include <string>

#include "platform/types.h"

namespace tolvane {

struct App;

class SubsystemWindows {
 public:
  virtual ~SubsystemWindows() = default;

  // The key-map learning dialog, modal; it builds the key map itself when it closes. Without it
  // the key map stays as the file has it (the start-up goes on without one).
  virtual void RunKeyMapLearning(App&) {}

  // The table editors, the settings dialog (on one of its tabs) and the batch window, modal.
  // Without them the tables and the settings stay as they are.
  virtual void OpenSurgeKeyEditor(App&) {}
  virtual void OpenShortCmdEditor(App&) {}
  // True when the popup table was changed: never without the editor.
  virtual bool OpenPopupEditor(App&) { return false; }
  virtual void OpenProperties(App&, int /*tab*/) {}
  // True when the batch run completed (the focus then stays where the run left it). Without the
  // window nothing ran, and the focus goes back to the CAD.
  virtual bool OpenBatch(App&) { return false; }
  // The editor selection dialog, modal: the program that edits scripts. Without it the choice
  // stays as it was.
  virtual void ChooseScriptEditor(App&) {}

  // The toolbox window; sizes and places in twips. Without it the toolbox is never open: showing
  // it shows nothing, and the steps on an open toolbox are never reached through ToolBoxOpen.
  virtual bool ToolBoxOpen(App&) { return false; }
  virtual void ShowToolBox(App&) {}
  virtual void UnloadToolBox(App&) {}
  // The toolbox's font and its place beside the CAD after the settings changed: nothing to lay
  // out without it.
  virtual void ApplyToolBoxFont(App&) {}
  virtual void AlignToolBox(App&) {}
  // Steps on an open toolbox; without it they have no window to act on. The bounds of no toolbox
  // are empty, so that what is placed beside it takes the whole room.
  virtual bool ToolBoxMinimized(App&) { return false; }
  virtual void RestoreToolBox(App&) {}
  virtual void MinimizeToolBox(App&) {}
  virtual Rect ToolBoxBounds(App&) { return {}; }
  virtual void MoveToolBox(App&, int /*left*/, int /*top*/) {}
  virtual void ChangeScreenMenuPage(App&, const std::string& /*page*/) {}
  virtual void ChangeLayerGroup(App&, const std::string& /*group*/) {}

  // Shutdown. First every open modal window ends through its own closing step (an editor stores
  // its table), the innermost first; then the other windows are unloaded. Without windows none
  // is open.
  virtual void CloseOpenDialogs(App&) {}
  virtual void UnloadOtherWindows(App&) {}
};

}  // namespace tolvane
