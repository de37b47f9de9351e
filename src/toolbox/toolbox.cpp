/*
 * Drives the toolbox window through ToolBoxView and the CAD through App's RemoteBody. Create docks
 * the window beside the CAD's window, sets its font, makes the CAD's main window its owner and
 * hands focus back to the CAD. DetachFromCad and AttachToCad swap that owner with the one saved in
 * previousOwner_, and Close restores the saved one. Commands from the command box are posted to
 * the CAD with a pause before the Enter, and new ones go to the front of a short history. The
 * scroll methods move the screen-menu grid one row at a time, sharing one wait budget among the
 * steps.
 */
#include "toolbox/toolbox.h"

#include <algorithm>
#include <cmath>

#include "cadlink/cad_watch.h"
#include "core/app.h"
#include "core/guard.h"
#include "tables/popup_menu.h"

namespace tolvane {
namespace {

// Distinct commands remembered; an eleventh pushes out the oldest.
constexpr size_t kHistoryLength = 10;
// The wait between posting a command and posting the Enter that completes it.
constexpr std::int32_t kCommandPause = 50;
// The wait for a whole scroll, divided among the rows it moves.
constexpr double kScrollTime = 50;

}  // namespace

void ToolBox::Create() {
  app_.actMain.GetBand(kPopTrayBand).SetEnabled("ToolBox", true);
  // Each step on its own: a CAD call that fails ends only its step.
  RunGuarded([&] { AlignmentWindow(); });
  SetFont();
  // ReplaceOwner returns the previous owner, which Close and DetachFromCad give back.
  RunGuarded([&] { previousOwner_ = view_.ReplaceOwner(app_.RemoteBody->MainWindowHandle()); });
  RunGuarded([&] { ActivateCad(app_); });
}

bool ToolBox::ConfirmUserClose() {
  int answer = app_.host.ui.MessageBox(
      "Tolvaneツールボックスを閉じます。\r\n"
      "タスクトレイのアイコンクリック→「ツールボックス表示」で再度表示させる事が出来ます。",
      app_.AppTitle, mb::kInformation | mb::kOkCancel);
  if (answer != mb::kOk) return false;
  app_.ini.WriteIni(kPropertiesSection, "TvShowToolBox", 0);
  app_.settings.TvShowToolBox = 0;
  app_.actMain.GetBand(kPopTrayBand).SetChecked("ShowToolBox", false);
  return true;
}

void ToolBox::Close() {
  app_.actMain.GetBand(kPopTrayBand).SetEnabled("ToolBox", false);
  view_.ReplaceOwner(previousOwner_);
  app_.RemoteBody->acSetWindowState(2);
}

void ToolBox::DetachFromCad() {
  view_.ReplaceOwner(previousOwner_);
  view_.BringToFront();
}

void ToolBox::AttachToCad() { view_.ReplaceOwner(app_.RemoteBody->MainWindowHandle()); }

void ToolBox::AlignmentWindow() {
  Desktop& desktop = app_.host.desktop;
  // Docked on the CAD's monitor, which it shares with the CAD.
  Rect work = desktop.WorkAreaOf(app_.CadMainWindow);
  app_.RemoteBody->acSetWindowState(1);
  int tx = app_.TwipsPerPixelX;
  int ty = app_.TwipsPerPixelY;
  Rect bounds = view_.Bounds();
  int width = bounds.right - bounds.left;  // twips
  // Integer division truncates: 3000 twips at 15 twips per pixel gives 200 pixels.
  int widthPixels = width / tx;
  bool right = app_.settings.TvToolBoxAlign != 0;
  // Example with a work area 0..1920 pixels, 15 twips per pixel and a 3000-twip window:
  // right-aligned, the toolbox starts at 25800 twips and the CAD takes 0..1720; left-aligned, the
  // toolbox starts at 0 and the CAD takes 200..1920.
  int left = right ? work.right * tx - width : work.left * tx;
  view_.SetBounds({left, work.top * ty, left + width, work.bottom * ty});
  int cadLeft = right ? work.left : work.left + widthPixels;
  int cadWidth = work.right - work.left - widthPixels;
  desktop.MoveWindow(app_.CadMainWindow, {cadLeft, work.top, cadLeft + cadWidth, work.bottom});
  view_.DockTabs(right);
}

double ToolBox::FontSizeFor(int setting, int screenHeight) {
  // A nonzero setting is used as is; with 0, a 1080-pixel screen falls in the middle band and gets
  // 9 points.
  if (setting != 0) return setting;
  if (screenHeight < 900) return 7.2;
  if (screenHeight < 1300) return 9;
  return 11;
}

void ToolBox::SetFont() {
  Rect screen = app_.host.desktop.ScreenRect();
  view_.SetFontSize(FontSizeFor(app_.settings.TvToolBoxFontSize, screen.bottom - screen.top));
}

void ToolBox::PostFromCommandBox(const std::string& command) {
  view_.FocusScreenMenu();
  RemoteBody& body = *app_.RemoteBody;
  body.acPostCommand(command);
  std::int32_t pause = kCommandPause;
  body.Wait(pause);
  body.acPostEnter();
  ActivateCad(app_);
}

void ToolBox::OnCommandEntered(const std::string& command) {
  PostFromCommandBox(command);
  // A command already in the history is still posted, but the history and the list shown stay as
  // they were.
  if (std::find(history_.begin(), history_.end(), command) != history_.end()) return;
  history_.insert(history_.begin(), command);
  // With ten entries the insert makes eleven, and the last, oldest one is dropped.
  if (history_.size() > kHistoryLength) history_.pop_back();
  view_.SetCommandHistory(history_);
}

void ToolBox::OnCommandChosen(const std::string& command) { PostFromCommandBox(command); }

void ToolBox::ScrollUp() {
  int top = view_.ScreenMenuTopRow();
  if (top <= 1) return;
  // Example: top row 6 gives five steps to rows 5 through 1, each waiting lround(50 / 5) = 10.
  std::int32_t step = static_cast<std::int32_t>(std::lround(kScrollTime / std::max(top - 1, 1)));
  for (int row = top - 1; row >= 1; --row) {
    view_.SetScreenMenuTopRow(row);
    std::int32_t wait = step;
    app_.RemoteBody->Wait(wait);
  }
}

void ToolBox::ScrollDown() {
  // Rows still below the last visible one: 30 rows with row 22 last visible gives 8 steps, each
  // waiting lround(50 / 8) = 6.
  int steps = view_.ScreenMenuRows() - view_.ScreenMenuBottomRow();
  if (steps <= 0) return;
  std::int32_t step = static_cast<std::int32_t>(std::lround(kScrollTime / steps));
  for (int n = 0; n < steps; ++n) {
    view_.SetScreenMenuTopRow(view_.ScreenMenuTopRow() + 1);
    std::int32_t wait = step;
    app_.RemoteBody->Wait(wait);
  }
}

}  // namespace tolvane
