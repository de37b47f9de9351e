// The other subsystems' windows and steps in the Windows host: the key-map learning, the table
// editors, the settings, the batch window, the editor selection and the toolbox window.
#pragma once

#include <memory>
#include <vector>

#include "core/subsystem_windows.h"

namespace tolvane {

class ToolBoxWindow;

class WinSubsystemWindows : public SubsystemWindows {
 public:
  WinSubsystemWindows();
  ~WinSubsystemWindows() override;

  void RunKeyMapLearning(App& app) override;
  void OpenSurgeKeyEditor(App& app) override;
  void OpenShortCmdEditor(App& app) override;
  bool OpenPopupEditor(App& app) override;
  bool OpenBatch(App& app) override;
  void OpenProperties(App& app, int tab) override;
  void ChooseScriptEditor(App& app) override;

  bool ToolBoxOpen(App& app) override;
  void ShowToolBox(App& app) override;
  void UnloadToolBox(App& app) override;
  void ApplyToolBoxFont(App& app) override;
  void AlignToolBox(App& app) override;
  bool ToolBoxMinimized(App& app) override;
  void RestoreToolBox(App& app) override;
  void MinimizeToolBox(App& app) override;
  Rect ToolBoxBounds(App& app) override;
  void MoveToolBox(App& app, int left, int top) override;
  void ChangeScreenMenuPage(App& app, const std::string& page) override;
  void ChangeLayerGroup(App& app, const std::string& group) override;
  void CloseOpenDialogs(App& app) override;
  void UnloadOtherWindows(App& app) override;

  // The open toolbox, or nullptr.
  ToolBoxWindow* ToolBox();

 private:
  // Kept after it closed until it is shown again: the close may come from one of its own
  // handlers (its tray-menu tool), which must not return into a deleted window.
  std::unique_ptr<ToolBoxWindow> toolBox_;
  std::vector<std::unique_ptr<ToolBoxWindow>> retired_;
};

}  // namespace tolvane
