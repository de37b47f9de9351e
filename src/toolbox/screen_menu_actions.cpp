/*
 * Carries out the user's actions on the screen menu's grid, saving with SmenuSave and laying the
 * window out again after each change. Clicks on the toolbar, the tabs and the popup items all go
 * through OnToolClick, which marks the menu busy, runs Dispatch under RunGuarded and then normally
 * activates the CAD; an action clears activateAfter_ to leave the focus elsewhere. A left click on
 * a line sends its command or registered file and may jump to another page, arming returnGroup;
 * the prompt timer then calls ReturnStep until enough idle prompts have been read. Registered
 * files live in the common folder and are copied, removed and renamed along with the lines that
 * name them.
 */
#include "toolbox/screen_menu_actions.h"

#include "base/path.h"
#include "base/text.h"
#include "base/text_width.h"
#include "cadlink/cad_watch.h"
#include "core/app.h"
#include "core/guard.h"
#include "macro/run_command.h"
#include "macro/shell_runner.h"
#include "tables/popup_menu.h"
#include "toolbox/cad_messages.h"
#include "toolbox/file_references.h"
#include "toolbox/grouped_grid.h"
#include "toolbox/toolbox.h"

namespace tolvane {
namespace {

constexpr int kMoveToolBase = 3999;
// 48, the last menu line; row 0 holds the page names.
constexpr int kLastLine = kScreenMenuRows - 1;
// Consecutive default-prompt readings ReturnStep needs before going back when the jumping line
// runs a script; other lines need none.
constexpr std::int32_t kScriptIdleReadings = 3;
constexpr char kToolBand[] = "bndTool";
constexpr char kLineMenuBand[] = "bndPopup";
constexpr char kFilePlaceholder[] = "$FILE$";

// Indices into MenuCellFields, in the order of kBlankScreenMenuCell "|0|||0|0": empty command,
// run-file flag "0", no file, no jump, auto-return "0", heading "0".
enum Field { kCommand, kRunsFile, kFile, kJump, kAutoReturn, kHeading };

// A script (a registered file, or a command that generates one) keeps the CAD busy in several
// steps, so the way back waits for more than one idle reading.
bool RunsScript(const MenuCellFields& line) {
  // A run-file flag of "1" counts whatever the command; with flag "0" the command must contain a
  // "$" (InStr above 0).
  return line[kRunsFile] == "1" || (line[kRunsFile] == "0" && InStr(line[kCommand], "$") > 0);
}

std::string ExtensionOf(const std::string& fileName) {
  // A name with no dot gives an empty extension, which CutOrCopy and Paste take as "no file
  // travels with the line".
  long dot = InStrRev(fileName, ".");
  return dot > 0 ? Mid(fileName, dot + 1) : std::string();
}

}  // namespace

ScreenMenuActions::ScreenMenuActions(App& app, ScreenMenu& menu, ToolBox& toolBox,
                                     ScreenMenuActionsView& view)
    : app_(app), menu_(menu), toolBox_(toolBox), view_(view) {}

// The tool names, spelling "Embbeded" included, are the keys Dispatch and PrepareMenu compare, so
// they change together; the second strings are the captions shown.
void ScreenMenuActions::BuildBands() {
  MenuBar& bar = menu_.Bar();
  FillBand(bar, kToolBand,
           {{"Cancel", "キャンセル"},
            {"Menu", "Tolvaneメニュー"},
            {"Align", "AutoCADと整列"},
            {"Properties", "プロパティ表示ON/OFF(Ctrl+1)"},
            {"NextDwg", "図面切替(Ctrl+Tab)"}});
  FillBand(bar, kLineMenuBand,
           {{"Cut", "切り取り"},
            {"Copy", "コピー"},
            {"Paste", "貼り付け"},
            {"Edit", "登録内容編集"},
            {"FileEdit", "登録ファイルを編集"},
            {"Embbeded", "埋め込みスクリプト展開"},
            {"LineInsert", "行挿入"},
            {"LineDelete", "行削除"}});
  BuildGroupMenu(bar);
}

int ScreenMenuActions::ShownColumn() const { return menu_.Grid().Column(); }

void ScreenMenuActions::RemoveRegisteredFile(int row, int column) {
  const std::string file = SmenuSplitCellData(menu_.Grid(), row, column)[kFile];
  // An empty file field means the line has no file, and nothing is removed.
  if (!file.empty()) app_.host.files.Remove(app_.CommonFolder + file);
}

void ScreenMenuActions::ClearLine(int row, int column) {
  // Only the cell is reset; callers remove the line's file first with RemoveRegisteredFile.
  menu_.Grid().Cell(row, column) = {"", kBlankScreenMenuCell, false};
}

void ScreenMenuActions::SaveAndLayOut() {
  menu_.SmenuSave();
  view_.ResizeForm();
}

void ScreenMenuActions::OnToolClick(const std::string& band, const Tool& tool) {
  // While busy, OnHover leaves the current row alone, so a dialog or question opened by the action
  // cannot shift the line it works on.
  menu_.busy = true;
  // Reset for every action; an action that opens an editor or hands a command over clears it.
  activateAfter_ = true;
  // A step that fails ends only the action; the menu is never left busy and the CAD gets the
  // focus back.
  RunGuarded([&] { Dispatch(band, tool); });
  if (activateAfter_) RunGuarded([&] { ActivateCad(app_); });
  menu_.busy = false;
}

void ScreenMenuActions::Dispatch(const std::string& band, const Tool& tool) {
  const std::string& name = tool.name;
  // The line and page are noted before anything waits: during a question the mouse may move the
  // current row (over another palette, to the row of page names).
  const int row = menu_.Grid().Row();
  const int column = ShownColumn();
  // Tab and toolbar tools need no page, page-menu tools need a shown page, and line-menu tools
  // also need a row from 1 to 48, checked in that order.
  if (band == kGroupTabBand) {
    menu_.SmenuChangeGroup(name);
  } else if (band == kToolBand) {
    RunToolbarTool(name);
  } else if (column < kFirstMenuColumn) {
    return;  // no page shown: nothing for the page and line menus to act on
  } else if (band == kGroupMoveBand) {
    MoveGroup(column, name);
  } else if (name == "GroupEdit") {
    EditGroupName(column);
  } else if (name == "GroupDelete") {
    DeleteGroup(column);
  } else if (name == "GroupInsertUp" || name == "GroupInsertDown") {
    InsertGroup(column, name == "GroupInsertDown");
  } else if (row < 1 || row > kLastLine) {
    return;  // the line menu acts on a line, never on the row of page names
  } else if (name == "Cut" || name == "Copy") {
    CutOrCopy(row, column, name == "Cut");
  } else if (name == "Paste") {
    Paste(row, column);
  } else if (name == "Edit") {
    EditEntry(row, column);
  } else if (name == "FileEdit") {
    EditRegisteredFile(row, column);
  } else if (name == "Embbeded") {
    ExpandEmbeddedScript(row, column);
  } else if (name == "LineInsert") {
    InsertLine(row, column);
  } else if (name == "LineDelete") {
    DeleteLine(row, column);
  }
}

void ScreenMenuActions::RunToolbarTool(const std::string& name) {
  RemoteBody& body = *app_.RemoteBody;
  if (name == "Cancel") {
    // As in RunLine, a command RunCommand reports as handed over needs no separate activation of
    // the CAD.
    if (RunCommand(app_, "^C^C", false)) activateAfter_ = false;
  } else if (name == "Menu") {
    PopUpBand(app_, kPopTrayBand);
  } else if (name == "Align") {
    toolBox_.AlignmentWindow();
  } else if (name == "Properties") {
    // The CAD is activated first because SendKeys types into the foreground window.
    ActivateCad(app_);
    body.VbSendKeys("^1");
  } else if (name == "NextDwg") {
    ActivateCad(app_);
    body.VbSendKeys("^{TAB}");
  }
}

void ScreenMenuActions::PrepareMenu(const std::string& band) {
  GridModel& grid = menu_.Grid();
  MenuBar& bar = menu_.Bar();
  if (band == kLineMenuBand) {
    // The line menu is enabled for the current row, which OnLineClick has just moved to the
    // clicked line.
    MenuCellFields line = SmenuSplitCellData(grid, grid.Row(), ShownColumn());
    Band& popup = bar.GetBand(band);
    // Paste needs a clip, FileEdit a line that runs its file, and Embbeded the same "$"-command
    // test as RunsScript.
    popup.SetEnabled("Paste", menu_.clip.mode > 0);
    popup.SetEnabled("FileEdit", line[kRunsFile] == "1");
    popup.SetEnabled("Embbeded", line[kRunsFile] == "0" && InStr(line[kCommand], "$") > 0);
  } else if (band == kGroupMoveBand) {
    // The move entries are rebuilt each time from the pages as they stand now.
    BuildGroupMoveMenu(bar.GetBand(band), grid, kFirstMenuColumn, ShownColumn(), kMoveToolBase);
  }
}

void ScreenMenuActions::PopUp(const std::string& band) {
  MenuBar& bar = menu_.Bar();
  std::optional<MenuChoice> choice = app_.host.ui.PopUpMenu(bar, band);
  // No choice when the menu was dismissed.
  if (!choice) return;
  if (const Tool* chosen = bar.ChosenTool(*choice)) {
    Tool tool = *chosen;  // the action may rebuild the band
    OnToolClick(choice->band, tool);
  }
}

void ScreenMenuActions::OnLineClick(int row, int column, bool rightButton) {
  GridModel& grid = menu_.Grid();
  // Clicks on the page-name row or outside the page columns are ignored.
  if (row < 1 || row > kLastLine || column < kFirstMenuColumn || column >= grid.Columns()) return;
  if (rightButton) {
    grid.SetRow(row);
    PrepareMenu(kLineMenuBand);
    PopUp(kLineMenuBand);
    return;
  }
  // Under RunGuarded so a failing command ends only this click.
  RunGuarded([&] { RunLine(row, column); });
}

void ScreenMenuActions::RunLine(int row, int column) {
  MenuCellFields line = SmenuSplitCellData(menu_.Grid(), row, column);
  if (!line[kJump].empty()) {
    // The way back is noted only when none is armed, so chained jumps return to the first page
    // left: a line on A jumps to B, a line on B jumps to C, and returnGroup stays A.
    if (menu_.returnGroup.empty()) {
      menu_.returnGroup = menu_.Grid().Text(0, column);
      // With 0 the first default-prompt reading already returns, since 1 < 0 is false in
      // ReturnStep; with 3 the third consecutive reading does.
      menu_.returnIdleTicks = RunsScript(line) ? kScriptIdleReadings : 0;
      menu_.idleTickCounter = 0;
    }
    menu_.SmenuChangeGroup(line[kJump]);
  }
  bool handedOver = false;
  // The page changes before anything is sent; any flag other than "0" sends the registered file,
  // its name after a backslash.
  if (line[kRunsFile] != "0") {
    handedOver = RunCommand(app_, "\\" + line[kFile], false);
  } else if (!line[kCommand].empty()) {
    handedOver = RunCommand(app_, line[kCommand], false);
  }
  if (!handedOver) ActivateCad(app_);
}

bool ScreenMenuActions::ReturnArmed() const { return !menu_.returnGroup.empty(); }

void ScreenMenuActions::ReturnStep(const std::string& line) {
  // A prompt other than the default one restarts the count, so the idle readings must follow one
  // another.
  if (!SameWidthBlind(line, app_.RemoteBody->DefaultPromptReal())) {
    menu_.idleTickCounter = 0;
    return;
  }
  if (++menu_.idleTickCounter < menu_.returnIdleTicks) return;
  // The page name is copied and the way back disarmed before the page changes, so ReturnArmed is
  // already false afterwards.
  std::string group = menu_.returnGroup;
  menu_.returnGroup.clear();
  menu_.returnIdleTicks = 0;
  menu_.idleTickCounter = 0;
  menu_.SmenuChangeGroup(group);
}

void ScreenMenuActions::OnToolbarRightClick(const std::string& hoveredTab) {
  // The page under the pointer is shown first so the page menu acts on it.
  if (!hoveredTab.empty()) menu_.SmenuChangeGroup(hoveredTab);
  PrepareMenu(kGroupMoveBand);
  PopUp(kGroupMenuBand);
}

void ScreenMenuActions::OnHover(int row) {
  GridModel& grid = menu_.Grid();
  // The layer and option rows are reset only when the row actually moves to another line.
  if (menu_.busy || row < 1 || row > kLastLine || row == grid.Row()) return;
  grid.SetRow(row);
  view_.ResetLayerAndOptionRows();
}

void ScreenMenuActions::OnScrolled(int topRow, int bottomRow) {
  // Up shows unless row 1 is at the top, down unless the grid's last row (Rows() - 1, 48 for 49
  // rows) is visible.
  view_.ShowScrollButtons(topRow != 1, menu_.Grid().Rows() != bottomRow + 1);
}

void ScreenMenuActions::OnDragOver(int row) {
  if (row >= 1 && row <= kLastLine) menu_.Grid().SetRow(row);
}

void ScreenMenuActions::CutOrCopy(int row, int column, bool cut) {
  GridModel& grid = menu_.Grid();
  MenuCellFields line = SmenuSplitCellData(grid, row, column);
  ScreenMenuClip& clip = menu_.clip;
  // The clip keeps the line's text, bold state and file name, and its data with the file field
  // replaced by "$FILE$"; the file itself is copied to the clip file in the temp folder.
  clip.text = grid.Text(row, column);
  clip.bold = grid.Cell(row, column).bold;
  clip.fileName = line[kFile];
  clip.fileExtension = ExtensionOf(line[kFile]);
  line[kFile] = kFilePlaceholder;
  clip.cellString = SmenuCatCellData(line);
  if (!clip.fileName.empty() &&
      !app_.host.files.Copy(app_.CommonFolder + clip.fileName, ClipFilePath())) {
    // Without its copy aside the file cannot travel with the line: a later paste must not take
    // an older clip file for it, and a cut must not delete the only copy.
    clip.fileExtension.clear();
    if (cut) {
      clip.mode = 0;
      return;
    }
  }
  if (!cut) {
    // A copy leaves the line and its file where they are.
    clip.mode = 2;
    return;
  }
  clip.mode = 1;
  // The cut line's file goes only now, after its copy aside exists.
  RemoveRegisteredFile(row, column);
  ClearLine(row, column);
  SaveAndLayOut();
}

void ScreenMenuActions::Paste(int row, int column) {
  ScreenMenuClip& clip = menu_.clip;
  // Nothing has been cut or copied yet, or the last cut failed.
  if (clip.mode == 0) return;
  GridModel& grid = menu_.Grid();
  if (!grid.Text(row, column).empty() && !ConfirmInCad(app_, kPasteOverData)) {
    return;
  }
  std::string newName;
  // An empty extension means no file travels: the line had none, or its copy aside failed, and the
  // file field is left empty.
  if (!clip.fileExtension.empty()) {
    // The clip file is copied under a new timestamp name, so pasting one clip twice gives two
    // independent files.
    newName = MakeTimestampName(app_) + "." + clip.fileExtension;
    // The line keeps what it has when the copy cannot be made.
    if (!app_.host.files.Copy(ClipFilePath(), app_.CommonFolder + newName)) return;
  }
  // The target line's old file is removed only after the new copy exists.
  RemoveRegisteredFile(row, column);
  // Only the file field takes the new name: a command that happens to hold the placeholder's
  // text keeps it.
  std::vector<std::string> fields = Split(clip.cellString, "|");
  // Guards against clip data with fewer than three pieces.
  if (fields.size() > kFile) fields[kFile] = newName;
  grid.Cell(row, column) = {clip.text, Join(fields, "|"), clip.bold};
  SaveAndLayOut();
  if (clip.mode == 1 && !clip.fileName.empty()) {
    // After a cut, the file's old name and its new one go to RewriteFileReferences; the name is
    // cleared so a second paste of the same cut does not do it again.
    if (!newName.empty()) RewriteFileReferences(app_, clip.fileName, newName);
    clip.fileName.clear();
  }
}

void ScreenMenuActions::EditEntry(int row, int column) {
  int result = view_.EditMenuEntry(row, column);
  // The dialog has already written the line into the grid; only an OK (1 or 2) is saved.
  if (result > 0) SaveAndLayOut();
  // A new script is open in the editor: the focus stays there.
  if (result == 2) activateAfter_ = false;
}

void ScreenMenuActions::EditRegisteredFile(int row, int column) {
  MenuCellFields line = SmenuSplitCellData(menu_.Grid(), row, column);
  // Opened with the shell's "edit" verb; the focus stays with the editor.
  ShellOpenFile(app_, app_.CommonFolder + line[kFile], kShowNormal, "edit");
  activateAfter_ = false;
}

void ScreenMenuActions::ExpandEmbeddedScript(int row, int column) {
  MenuCellFields line = SmenuSplitCellData(menu_.Grid(), row, column);
  RunCommand(app_, line[kCommand], true);
  activateAfter_ = false;
}

void ScreenMenuActions::InsertLine(int row, int column) {
  GridModel& grid = menu_.Grid();
  // The last line, 48 on a full page, falls off when the lines shift down, so its data needs
  // confirming and its file is removed.
  int last = grid.Rows() - 1;
  if (!grid.Text(last, column).empty() && !ConfirmInCad(app_, kLastLineHoldsData)) {
    return;
  }
  RemoveRegisteredFile(last, column);
  InsertGroupLine(grid, column, row, kBlankScreenMenuCell);
  SaveAndLayOut();
}

void ScreenMenuActions::DeleteLine(int row, int column) {
  GridModel& grid = menu_.Grid();
  if (!grid.Text(row, column).empty() && !ConfirmInCad(app_, kLineHoldsData)) {
    return;
  }
  RemoveRegisteredFile(row, column);
  // Confirmation is asked only when the line has text; its file goes before the lines close up.
  DeleteGroupLine(grid, column, row, kBlankScreenMenuCell);
  SaveAndLayOut();
}

void ScreenMenuActions::ForEachLine(const std::function<void(MenuCellFields&)>& change) {
  GridModel& grid = menu_.Grid();
  for (int column = kFirstMenuColumn; column < grid.Columns(); ++column) {
    for (int row = 1; row < grid.Rows(); ++row) {
      MenuCellFields line = SmenuSplitCellData(grid, row, column);
      MenuCellFields changed = line;
      change(changed);
      // Only changed lines are stored again, through SmenuCatCellData so bars in commands stay
      // full width.
      if (changed != line) grid.SetData(row, column, SmenuCatCellData(changed));
    }
  }
}

void ScreenMenuActions::EditGroupName(int column) {
  GridModel& grid = menu_.Grid();
  std::string old = grid.Text(0, column);
  std::optional<std::string> answer =
      view_.AskText("グループ名を入力して下さい。", "グループ名編集", old);
  if (!answer) return;
  // "|" is removed because the name is stored in other lines' jump fields, where "|" parts the
  // fields.
  std::string name = Replace(Trim(*answer), "|", "");
  if (name.empty() || name == old) return;
  for (int other = kFirstMenuColumn; other < grid.Columns(); ++other) {
    // Jumps and tabs find pages by name, so a name already used by another page is refused.
    if (other != column && grid.Text(0, other) == name) {
      WarnInCad(app_, kGroupNameTaken);
      return;
    }
  }
  ForEachLine([&](MenuCellFields& line) {
    // Every jump to the old name follows the page before its column is renamed.
    if (line[kJump] == old) line[kJump] = name;
  });
  // An armed way back follows its page to the new name.
  if (menu_.returnGroup == old) menu_.returnGroup = name;
  RenameGroupColumn(grid, menu_.Bar().GetBand(kGroupTabBand), column, name);
  menu_.SmenuChangeGroup(name);
  SaveAndLayOut();
}

void ScreenMenuActions::DeleteGroup(int column) {
  GridModel& grid = menu_.Grid();
  std::string name = grid.Text(0, column);
  // Columns() - 1 is the page count, column 0 being no page: with two columns the only page stays.
  if (grid.Columns() - 1 <= kFirstMenuColumn) {
    WarnInCad(app_, kLastGroupStays);
    return;
  }
  if (!ConfirmInCad(app_, "グループ「" + name + "」を本当に削除してもよろしいですか？\r\n" +
                              "※登録ファイルも一緒に削除されます。")) {
    return;
  }
  ForEachLine([&](MenuCellFields& line) {
    if (line[kJump] != name) return;
    line[kJump].clear();
    // Every line that jumped to the deleted page loses the jump and its auto-return flag.
    line[kAutoReturn] = '0';
  });
  // The page's registered files are removed before its column goes.
  for (int row = 1; row < grid.Rows(); ++row) RemoveRegisteredFile(row, column);
  bool wasLast = column == grid.Columns() - 1;
  RemoveGroupColumn(grid, column);
  menu_.SmenuMakeTabs();
  // The column index now holds the next page, or past the end when the last was deleted: with
  // pages at columns 1 to 3, deleting 3 shows column 2, deleting 2 shows the former page 3.
  menu_.SmenuChangeGroup(grid.Text(0, wasLast ? grid.Columns() - 1 : column));
  SaveAndLayOut();
}

void ScreenMenuActions::InsertGroup(int column, bool after) {
  GridModel& grid = menu_.Grid();
  std::string name = menu_.SmenuNewGroupName();
  // After means column + 1, so the new page comes right of the shown one.
  InsertGroupColumn(grid, after ? column + 1 : column, name, kBlankScreenMenuCell);
  menu_.SmenuMakeTabs();
  SaveAndLayOut();
  menu_.SmenuChangeGroup(name);
}

void ScreenMenuActions::MoveGroup(int column, const std::string& before) {
  GridModel& grid = menu_.Grid();
  int target = GroupMoveTarget(grid, kFirstMenuColumn, column, before);
  // A negative target means there is no move to make.
  if (target < 0) return;
  grid.MoveColumn(column, target);
  menu_.SmenuSave();
  menu_.SmenuMakeTabs();
  // The moved page is shown at its new column.
  menu_.SmenuChangeGroup(grid.Text(0, target));
  view_.ResizeForm();
}

void ScreenMenuActions::OnFileDrop(const std::vector<std::string>& paths) {
  GridModel& grid = menu_.Grid();
  int row = grid.Row();
  // The row is the current one, which OnDragOver kept under the mouse; only a single file on a
  // line is taken.
  if (paths.size() != 1 || row < 1 || row > kLastLine) return;
  menu_.busy = true;
  toolBox_.DetachFromCad();
  RunGuarded([&] { RegisterDroppedFile(paths.front(), row, ShownColumn()); });
  // Attached again under its own guard, so this runs even when registering fails.
  RunGuarded([&] { toolBox_.AttachToCad(); });
  menu_.busy = false;
}

void ScreenMenuActions::RegisterDroppedFile(const std::string& path, int row, int column) {
  GridModel& grid = menu_.Grid();
  PathParts parts = SplitPath(path);
  std::string extension = UCase(parts.extension);
  // The copy is stored as timestamp plus extension, so a file without one is refused.
  if (extension.empty()) {
    app_.host.ui.MessageBox("拡張子が無いファイルは登録出来ません。", app_.AppTitle,
                            mb::kExclamation);
    return;
  }
  if (!grid.Text(row, column).empty() &&
      !ConfirmInCad(app_,
                    "ドロップ先には既にデータが存在します。\r\n上書きしてもよろしいですか？")) {
    return;
  }
  MenuCellFields line = SmenuSplitCellData(grid, row, column);
  std::string registered = MakeTimestampName(app_) + "." + extension;
  // Copied before the line's old file goes: a failed copy (a folder, or the line's own file
  // dropped on it) leaves the line as it was.
  if (!app_.host.files.Copy(path, app_.CommonFolder + registered)) return;
  RemoveRegisteredFile(row, column);
  line[kFile] = registered;
  // The line now runs its file, whatever it did before.
  line[kRunsFile] = '1';
  // A name is given only to an empty line: a space and the file's base name, as Ok writes lines
  // that are no headings.
  if (grid.Text(row, column).empty()) grid.SetText(row, column, " " + parts.baseName);
  grid.SetData(row, column, SmenuCatCellData(line));
  view_.EditMenuEntry(row, column);
  // Saved whatever the dialog's answer: the line's old file is already gone, and the menu on
  // disk must not go on naming it.
  SaveAndLayOut();
  ActivateCad(app_);
}

std::string ScreenMenuActions::ClipFilePath() const {
  return app_.TempFolder + kScreenMenuClipFile;
}

}  // namespace tolvane
