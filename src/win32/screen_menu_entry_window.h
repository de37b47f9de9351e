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
  HWND name_ = nullptr;
  HWND heading_ = nullptr;
  HWND sendCommand_ = nullptr;
  HWND runFile_ = nullptr;
  HWND command_ = nullptr;
  HWND fileName_ = nullptr;
  HWND browse_ = nullptr;
  HWND jump_ = nullptr;
  HWND autoReturn_ = nullptr;
  HWND ok_ = nullptr;
};

}  // namespace tolvane
