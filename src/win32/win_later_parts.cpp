/*
 * Opens the program's own windows for the core. Seven steps build a window as a local, run it and
 * return when its run ends; three of them pass the CAD's main window as owner. The toolbox instead
 * lives on in toolBox_, and most toolbox steps first ask ToolBox() whether it is still open and do
 * nothing when it is not. Toolboxes closed while one of their actions is still running wait in
 * retired_ until they are no longer Busy.
 */
#include "win32/win_later_parts.h"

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

WinLaterParts::WinLaterParts() = default;
WinLaterParts::~WinLaterParts() = default;

void WinLaterParts::RunKeyMapLearning(App& app) {
  KeyMapWindow window(app);
  window.RunModal(nullptr, ToHwnd(app.CadMainWindow));
}

void WinLaterParts::OpenSurgeKeyEditor(App& app) {
  SurgeKeyEditorWindow window(app);
  window.Run();
}

void WinLaterParts::OpenShortCmdEditor(App& app) {
  ShortCmdEditorWindow window(app);
  window.Run();
}

bool WinLaterParts::OpenPopupEditor(App& app) {
  PopupEditorWindow window(app);
  return window.Run();
}

bool WinLaterParts::OpenBatch(App& app) {
  BatchWindow window(app);
  return window.RunModal(nullptr, ToHwnd(app.CadMainWindow));
}

void WinLaterParts::OpenProperties(App& app, int tab) {
  PropertiesWindow window(app, tab);
  window.Run(nullptr);
}

void WinLaterParts::ChooseScriptEditor(App& app) {
  EditorSelectWindow window(app);
  window.Run(nullptr, ToHwnd(app.CadMainWindow));
}

ToolBoxWindow* WinLaterParts::ToolBox() {
  // Null when no toolbox was made or it has been closed, so callers never act on a closed window.
  return toolBox_ && toolBox_->IsOpen() ? toolBox_.get() : nullptr;
}

bool WinLaterParts::ToolBoxOpen(App&) { return ToolBox() != nullptr; }

void WinLaterParts::ShowToolBox(App& app) {
  if (ToolBox()) return;
  // A closed toolbox whose action is still on the stack (its dialog ended with the window) is
  // kept until that action has returned.
  std::erase_if(retired_, [](const std::unique_ptr<ToolBoxWindow>& window) {
    return !window->Busy();
  });
  // A busy old toolbox is parked rather than destroyed, so the action still running on it keeps a
  // live object; an idle one is destroyed when the next line replaces it.
  if (toolBox_ && toolBox_->Busy()) retired_.push_back(std::move(toolBox_));
  toolBox_ = std::make_unique<ToolBoxWindow>(app);
  toolBox_->Open();
}

void WinLaterParts::UnloadToolBox(App&) {
  // Uses toolBox_ directly rather than ToolBox(), so it also reaches a window that IsOpen reports
  // as closed.
  if (toolBox_) toolBox_->CloseWithProgram();
}

void WinLaterParts::ApplyToolBoxFont(App&) {
  if (ToolBoxWindow* window = ToolBox()) window->ApplyFont();
}

void WinLaterParts::AlignToolBox(App&) {
  if (ToolBoxWindow* window = ToolBox()) window->Align();
}

bool WinLaterParts::ToolBoxMinimized(App&) {
  ToolBoxWindow* window = ToolBox();
  return window && IsIconic(window->Handle());
}

void WinLaterParts::RestoreToolBox(App&) {
  if (ToolBoxWindow* window = ToolBox()) ShowWindow(window->Handle(), SW_RESTORE);
}

void WinLaterParts::MinimizeToolBox(App&) {
  if (ToolBoxWindow* window = ToolBox()) ShowWindow(window->Handle(), SW_MINIMIZE);
}

Rect WinLaterParts::ToolBoxBounds(App&) {
  ToolBoxWindow* window = ToolBox();
  return window ? window->Bounds() : Rect{};
}

void WinLaterParts::MoveToolBox(App& app, int left, int top) {
  ToolBoxWindow* window = ToolBox();
  if (!window) return;
  // Positions arrive in twips and are divided by the App's twips per pixel, truncating: left 3000
  // at 15 twips per pixel is 200 pixels. Size and stacking order are kept, and the window is not
  // activated.
  SetWindowPos(window->Handle(), nullptr, left / app.TwipsPerPixelX, top / app.TwipsPerPixelY, 0,
               0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WinLaterParts::ChangeScreenMenuPage(App&, const std::string& page) {
  if (ToolBoxWindow* window = ToolBox()) window->ShowScreenMenuPage(page);
}

void WinLaterParts::ChangeLayerGroup(App&, const std::string& group) {
  if (ToolBoxWindow* window = ToolBox()) window->Palette().ChangeGroup(group);
}

void WinLaterParts::CloseOpenDialogs(App&) { CloseOpenModalWindows(); }

void WinLaterParts::UnloadOtherWindows(App& app) { UnloadToolBox(app); }

}  // namespace tolvane
