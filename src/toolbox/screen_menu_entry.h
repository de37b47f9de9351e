// The screen menu entry dialog "スクリーンメニュー編集": one line of the screen menu, its name,
// whether it is a heading, the command it sends or the registered file it runs, and the page it
// jumps to. OK writes the line into the grid; saving the menu is the caller's business.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/grid_model.h"

namespace tolvane {

struct App;

// The dialog's results.
inline constexpr int kEntryCancelled = 0;
inline constexpr int kEntryAccepted = 1;
inline constexpr int kEntryAcceptedWithNewScript = 2;

inline constexpr char kNoJump[] = "なし";

// The help beside the command box, and beside the registered file (naming the common folder).
std::string ScreenMenuCommandHelp();
std::string ScreenMenuFileHelp(const std::string& commonFolder);

// The dialog's window as its behaviour needs it.
class ScreenMenuEntryView {
 public:
  virtual ~ScreenMenuEntryView() = default;
  // The file-open dialog "ファイルを選択"; nothing when cancelled.
  virtual std::optional<std::string> ChooseFile() = 0;
  virtual void Hide() = 0;
  virtual void Show() = 0;
  virtual void FocusName() = 0;
};

// What the dialog's controls hold.
struct ScreenMenuEntryFields {
  std::string name;
  bool heading = false;
  int option = 0;  // 0 sends the command, 1 runs the registered file
  std::string command;
  std::string fileName;  // relative to the common files folder
  std::vector<std::string> jumpList;  // "なし", then the other pages in their order
  int jumpEntry = 0;
  bool autoReturn = false;
};

class ScreenMenuEntry {
 public:
  // Opens on line `row` of the page in `column`.
  ScreenMenuEntry(App& app, GridModel& grid, int row, int column, ScreenMenuEntryView& view);

  // The window keeps these in step with its controls.
  ScreenMenuEntryFields& Fields() { return fields_; }
  bool OkEnabled() const;
  bool BrowseEnabled() const;

  // A file chosen by the user is copied into the common folder under a new name.
  void Browse();
  // The choice of the program that edits scripts, this dialog hidden meanwhile.
  void ChangeEditor();
  // Writes the line; false while the dialog must stay open (a "|" in the name is refused).
  bool Ok();
  void Cancel();
  int Result() const { return result_; }

 private:
  // The file copied in by browsing in this dialog, which the line does not own yet.
  bool HasBrowsedFile() const;
  std::string SelectedJump() const;
  template <typename Step>
  void HiddenDuring(Step step);

  App& app_;
  GridModel& grid_;
  int row_;
  int column_;
  ScreenMenuEntryView& view_;
  ScreenMenuEntryFields fields_;
  // The registered file the line had when the dialog opened.
  std::string fileTag_;
  int result_ = kEntryCancelled;
};

}  // namespace tolvane
