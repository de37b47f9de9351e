/*
 * Opens each subsystem window as a local object, so the window lives only for its own run. The key
 * map, batch window and editor selection are owned by the CAD's main window. The toolbox is the
 * one window kept between calls, in toolBox_. Every toolbox query or action goes through ToolBox()
 * and does nothing while the toolbox is closed. A closed toolbox whose handler is still running is
 * parked in retired_ until it is no longer busy.
 */
#include "win32/win_subsystem_windows.h"

#include "core/app.h"
#include "win32/batch_window.h"
#include "win32/editor_select_window.h"
#include "win32/key_map_window.h"
#include "win32/modal_loop.h"
#include "win32/properties_window.h"
#include "win32/table_editor_windows.h"
#include "win32/toolbox_window.h"
#include "win32/win_handle.h"

namespace tolvane {

// Defined here, where ToolBoxWindow is complete, so the unique_ptr members can destroy it.
WinSubsystemWindows::WinSubsystemWindows() = default;
WinSubsystemWindows::~WinSubsystemWindows() = default;

void WinSubsystemWindows::RunKeyMapLearning(App& app) {
  KeyMapWindow window(app);
  window.RunModal(nullptr, ToHwnd(app.CadMainWindow));
}

void WinSubsystemWindows::OpenSurgeKeyEditor(App& app) {
  SurgeKeyEditorWindow window(app);
  window.Run();
}

void WinSubsystemWindows::OpenShortCmdEditor(App& app) {
  ShortCmdEditorWindow window(app);
  window.Run();
}

bool WinSubsystemWindows::OpenPopupEditor(App& app) {
  PopupEditorWindow window(app);
  return window.Run();
}

bool WinSubsystemWindows::OpenBatch(App& app) {
  BatchWindow window(app);
  return window.RunModal(nullptr, ToHwnd(app.CadMainWindow));
}

void WinSubsystemWindows::OpenProperties(App& app, int tab) {
  PropertiesWindow window(app, tab);
  window.Run(nullptr);
}

void WinSubsystemWindows::ChooseScriptEditor(App& app) {
  EditorSelectWindow window(app);
  window.Run(nullptr, ToHwnd(app.CadMainWindow));
}

ToolBoxWindow* WinSubsystemWindows::ToolBox() {
  // A closed toolbox that is still kept in toolBox_ counts as none.
  return toolBox_ && toolBox_->IsOpen() ? toolBox_.get() : nullptr;
}

bool WinSubsystemWindows::ToolBoxOpen(App&) { return ToolBox() != nullptr; }

void WinSubsystemWindows::ShowToolBox(App& app) {
  // An open toolbox is never replaced or duplicated.
  if (ToolBox()) return;
  // A closed toolbox whose action is still on the stack (its dialog ended with the window) is
  // kept until that action has returned.
  std::erase_if(retired_, [](const std::unique_ptr<ToolBoxWindow>& window) {
    return !window->Busy();
  });
  // A busy old toolbox moves to retired_; an idle one is destroyed by the assignment on the next
  // line.
  if (toolBox_ && toolBox_->Busy()) retired_.push_back(std::move(toolBox_));
  toolBox_ = std::make_unique<ToolBoxWindow>(app);
  toolBox_->Open();
}

void WinSubsystemWindows::UnloadToolBox(App&) {
  // The object stays in toolBox_ after closing, so a handler running inside it can still return
  // into it.
  if (toolBox_) toolBox_->CloseWithProgram();
}

void WinSubsystemWindows::ApplyToolBoxFont(App&) {
  if (ToolBoxWindow* window = ToolBox()) window->ApplyFont();
}

void WinSubsystemWindows::AlignToolBox(App&) {
  if (ToolBoxWindow* window = ToolBox()) window->Align();
}

bool WinSubsystemWindows::ToolBoxMinimized(App&) {
  ToolBoxWindow* window = ToolBox();
  return window && IsIconic(window->Handle());
}

void WinSubsystemWindows::RestoreToolBox(App&) {
  if (ToolBoxWindow* window = ToolBox()) ShowWindow(window->Handle(), SW_RESTORE);
}

void WinSubsystemWindows::MinimizeToolBox(App&) {
  if (ToolBoxWindow* window = ToolBox()) ShowWindow(window->Handle(), SW_MINIMIZE);
}

Rect WinSubsystemWindows::ToolBoxBounds(App&) {
  ToolBoxWindow* window = ToolBox();
  return window ? window->Bounds() : Rect{};
}

void WinSubsystemWindows::MoveToolBox(App& app, int left, int top) {
  ToolBoxWindow* window = ToolBox();
  if (!window) return;
  // The position arrives in twips: 1500 twips at 15 twips per pixel gives 100 pixels, with integer
  // division dropping any remainder.
  SetWindowPos(window->Handle(), nullptr, left / app.TwipsPerPixelX, top / app.TwipsPerPixelY, 0,
               0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WinSubsystemWindows::ChangeScreenMenuPage(App&, const std::string& page) {
  if (ToolBoxWindow* window = ToolBox()) window->ShowScreenMenuPage(page);
}

void WinSubsystemWindows::ChangeLayerGroup(App&, const std::string& group) {
  if (ToolBoxWindow* window = ToolBox()) window->Palette().LayerChangeGroup(group);
}

void WinSubsystemWindows::CloseOpenDialogs(App&) { CloseOpenModalWindows(); }

// The toolbox is the only other window unloaded here.
void WinSubsystemWindows::UnloadOtherWindows(App& app) { UnloadToolBox(app); }

}  // namespace tolvane
