// frmSmenuEdit "スクリーンメニュー編集": one line of the screen menu, its name, the command it
// sends or the registered file it runs, and the page it jumps to; OK writes the line back.
#pragma once

#include "base/grid_model.h"
#include "toolbox/screen_menu_entry.h"
#include "win32/modal_dialog.h"

namespace tolvane {

struct App;

class ScreenMenuEntryWindow : public ModalDialog, public ScreenMenuEntryView {
 public:
  // Filled from line `row` of the page in `column` of the screen menu's grid.
  ScreenMenuEntryWindow(App& app, GridModel& grid, int row, int column);

  // Shows the dialog modally over `owner`: 0 cancelled, 1 OK, 2 OK after a new script was made
  // from the template and opened for editing.
  int Run(HWND owner);

  std::optional<std::string> ChooseFile() override;
  void Hide() override;
  void Show() override;
  void FocusName() override;

 private:
  void OnCommand(int id, int notification) override;
  void ShowFields();
  // The controls the user edits, read into the fields before an action.
  void CollectFields();
  void ShowOption();

  ScreenMenuEntry entry_;
  // The controls, by the names the window's layout gives them.
  HWND txtCommandName_ = nullptr;
  HWND chkStart_ = nullptr;
  HWND optCommand_[2] = {};  // 0 sends the command, 1 runs the registered file
  HWND txtCommand_ = nullptr;
  HWND txtFileName_ = nullptr;
  HWND cmdRef_ = nullptr;
  HWND cmbJump_ = nullptr;
  HWND chkAutoReturn_ = nullptr;
  HWND cmdOK_ = nullptr;
};

}  // namespace tolvane
