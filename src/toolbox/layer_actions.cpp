/*
 * Handles the layer palette's menus and grid clicks. OnToolClick routes a chosen tool through
 * Dispatch either to a grid edit, followed by LayerSave and a form resize, or to commands posted
 * to the CAD through RemoteBody. busy_ is set while a tool runs so OnHover cannot move the current
 * row under it. The clipboard fields carry an entry from Cut or Copy to Paste.
 */
#include "toolbox/layer_actions.h"

#include "base/text.h"
#include "base/text_width.h"
#include "cadlink/prompt_list.h"
#include "cadlink/cad_watch.h"
#include "core/app.h"
#include "core/guard.h"
#include "toolbox/cad_messages.h"
#include "toolbox/layer_palette.h"

namespace tolvane {
namespace {

// Passed to SendCommandAwaiting; the callers read an index of 0 or 1 as one of these two patterns.
constexpr char kOffPrompts[] = "本当に*|ｵﾌﾟｼｮﾝ*";
// Rows 0 to 16 take clicks and hover; the ON and OFF loops cover rows 1 to 16.
constexpr int kLastGridRow = 16;
// Move entries get this plus the group's column, well above the end entry's id 1.
constexpr int kMoveToolBase = 10000;

std::string Field(const std::vector<std::string>& fields, size_t index) {
  return index < fields.size() ? fields[index] : std::string();
}

// The prompt of a command line read from the component, without what has been typed after it.
std::string PromptOf(const std::string& line) {
  // The text before the last blank; a line with no blank is taken whole.
  long blank = InStrRev(line, " ");
  return blank > 0 ? Left(line, blank - 1) : line;
}

}  // namespace

LayerActions::LayerActions(App& app, LayerPalette& palette, LayerActionsView& view)
    : app_(app), palette_(palette), view_(view) {}

void LayerActions::BuildBands() {
  MenuBar& bar = palette_.Bar();
  Band& tool = FillBand(bar, "bndTool",
                        {{"LAYER", "画層プロパティ管理"},
                         {"AI_MOLC", "選択したオブジェクトの画層を現在の画層に設定"},
                         {"LAYERP", "画層復元(AutoCAD2002以降)"},
                         {"ON", "現在の画層グループをすべて表示"},
                         {"OFF", "現在の画層グループをすべて非表示"}});
  tool.FindTool("ON")->subBand = "bndOn";
  tool.FindTool("OFF")->subBand = "bndOff";
  FillBand(bar, "bndOn", {{"ON_ALL", "すべて表示"}});
  FillBand(bar, "bndOff", {{"OFF_ALL", "すべて非表示"}});
  FillBand(bar, "bndPopup",
           {{"Filter", "この画層オブジェクトを選択"},
            {"Edit", "編集"},
            {"LayerGetCurrent", "ここに現在層を取り込み"},
            {"LayerGetAll", "ここから画層一覧を取り込み"},
            {"Cut", "切り取り"},
            {"Copy", "コピー"},
            {"Paste", "貼り付け"},
            {"LineInsert", "行挿入"},
            {"LineDelete", "行削除"}});
  BuildGroupMenu(bar);
}

void LayerActions::ClearSlot(int row, int column) {
  GridModel& grid = palette_.Grid();
  grid.SetText(row, column, "");
  // Only text and data are reset; the bold flag stays as it was.
  grid.SetData(row, column, kBlankLayerEntry);
}

void LayerActions::OnToolClick(const std::string& band, const Tool& tool) {
  // busy_ covers the whole dispatch, including any question or poll, so OnHover leaves the row
  // alone.
  busy_ = true;
  try {
    Dispatch(band, tool);
  } catch (...) {
    // On an exception busy_ is reset and the CAD activated before rethrowing, as on the normal
    // path.
    busy_ = false;
    RunGuarded([&] { ActivateCad(app_); });
    throw;
  }
  busy_ = false;
  RunGuarded([&] { ActivateCad(app_); });
}

void LayerActions::Dispatch(const std::string& band, const Tool& tool) {
  RemoteBody& body = *app_.RemoteBody;
  GridModel& grid = palette_.Grid();
  const std::string& name = tool.name;
  // The slot and group are noted before anything waits: during a question or a poll the mouse may
  // move the current row (over another palette, to the row of group names).
  const int row = grid.Row();
  const int column = grid.Column();
  const bool onSlot = row >= 1 && row <= palette_.LastSlot();
  if (band == kGroupTabBand) {
    palette_.LayerChangeGroup(name);
  } else if (band == kGroupMoveBand) {
    // The tool name is the row-0 name of the group to stand before, or empty for the end entry.
    palette_.MoveGroup(column, name);
    view_.ResizeForm();
  } else if (name == "GroupEdit") {
    EditGroupName(column);
  } else if (name == "GroupDelete") {
    DeleteGroup(column);
  } else if (name == "GroupInsertUp" || name == "GroupInsertDown") {
    InsertGroup(column, name == "GroupInsertDown");
  } else if (name == "LAYER") {
    OpenLayerDialog();
  } else if (name == "AI_MOLC") {
    body.acPostCommand("^C^CAI_MOLC ");
  } else if (name == "LAYERP") {
    body.acPostCommand("^C^C_LAYERP ");
  } else if (name == "ON_ALL") {
    body.acPostCommand("'-LAYER ON *^M^M");
  } else if (name == "OFF_ALL") {
    body.acPostCommand("'-LAYER OFF *^MY^M^M");
  } else if (name == "ON") {
    TurnGroupOn(column);
  } else if (name == "OFF") {
    TurnGroupOff(column);
  } else if (!onSlot) {
    return;  // the entry menu acts on a slot, never on the row of group names
  } else if (name == "Edit") {
    EditEntry(row, column);
  } else if (name == "Cut" || name == "Copy") {
    CutOrCopy(row, column, name == "Cut");
  } else if (name == "Paste") {
    Paste(row, column);
  } else if (name == "LineInsert") {
    InsertRow(row, column);
  } else if (name == "LineDelete") {
    DeleteRow(row, column);
  } else if (name == "Filter") {
    SelectLayerObjects(row, column);
  } else if (name == "LayerGetCurrent") {
    view_.ImportCurrentLayer();
  } else if (name == "LayerGetAll") {
    view_.ImportAllLayers();
  }
}

void LayerActions::EditEntry(int row, int column) {
  // Saves and resizes only when the view's EditEntry answers true.
  if (!view_.EditEntry(row, column)) return;
  palette_.LayerSave();
  view_.ResizeForm();
}

void LayerActions::CutOrCopy(int row, int column, bool cut) {
  GridModel& grid = palette_.Grid();
  // A filled clipboard is what PrepareMenu enables Paste on.
  clipboardFilled_ = true;
  clipboardName_ = grid.Text(row, column);
  clipboardProperties_ = grid.Data(row, column);
  if (!cut) return;
  ClearSlot(row, column);
  palette_.LayerSave();
  view_.ResizeForm();
}

void LayerActions::Paste(int row, int column) {
  GridModel& grid = palette_.Grid();
  // Confirmation is asked only when the slot already has a name; declining leaves it untouched.
  if (!grid.Text(row, column).empty() && !ConfirmInCad(app_, kPasteOverData)) {
    return;
  }
  grid.SetText(row, column, clipboardName_);
  grid.SetData(row, column, clipboardProperties_);
  palette_.LayerSave();
  view_.ResizeForm();
}

void LayerActions::InsertRow(int row, int column) {
  GridModel& grid = palette_.Grid();
  int last = palette_.LastSlot();
  // The lines shift down, so a filled last slot needs confirmation first.
  if (!grid.Text(last, column).empty() && !ConfirmInCad(app_, kLastLineHoldsData)) {
    return;
  }
  InsertGroupLine(grid, column, row, kBlankLayerEntry);
  palette_.LayerSave();
  view_.ResizeForm();
}

void LayerActions::DeleteRow(int row, int column) {
  GridModel& grid = palette_.Grid();
  if (!grid.Text(row, column).empty() && !ConfirmInCad(app_, kLineHoldsData)) {
    return;
  }
  DeleteGroupLine(grid, column, row, kBlankLayerEntry);
  palette_.LayerSave();
  view_.ResizeForm();
}

void LayerActions::EditGroupName(int column) {
  GridModel& grid = palette_.Grid();
  std::string old = grid.Text(0, column);
  if (old.empty()) return;
  std::optional<std::string> answer =
      view_.AskText("グループ名を入力して下さい。", "グループ名編集", old);
  if (!answer) return;
  // Trimmed and stripped of "|"; an empty or unchanged result does nothing.
  std::string name = Replace(Trim(*answer), "|", "");
  if (name.empty() || name == old) return;
  // Checked against row 0 of the other group columns, so a group never clashes with its own name.
  for (int other = kFirstGroupColumn; other <= palette_.LastGroupColumn(); ++other) {
    if (other != column && grid.Text(0, other) == name) {
      WarnInCad(app_, kGroupNameTaken);
      return;
    }
  }
  palette_.RenameGroup(column, name);
  view_.ResizeForm();
}

void LayerActions::DeleteGroup(int column) {
  GridModel& grid = palette_.Grid();
  std::string name = grid.Text(0, column);
  if (name.empty()) return;
  // At most one column from kFirstGroupColumn on, so the last group is never deleted.
  if (grid.Columns() - 1 <= kFirstGroupColumn) {
    WarnInCad(app_, kLastGroupStays);
    return;
  }
  if (!ConfirmInCad(app_, "グループ「" + name + "」を本当に削除してもよろしいですか？")) return;
  palette_.DeleteGroup(column);
  view_.ResizeForm();
}

void LayerActions::InsertGroup(int column, bool after) {
  if (palette_.Grid().Text(0, column).empty()) return;
  palette_.InsertGroup(after);
  view_.ResizeForm();
}

void LayerActions::OpenLayerDialog() {
  RemoteBody& body = *app_.RemoteBody;
  // The short timeout covers only this send; the long one is set again before the Enter is posted.
  body.SetCommandTimeOut(5000);
  std::int32_t index = 0;
  body.acSendCommand("'LAYER", "*LAYER", index);
  body.SetCommandTimeOut(60000);
  body.acPostEnter();
}

void LayerActions::TurnGroupOn(int column) {
  RemoteBody& body = *app_.RemoteBody;
  GridModel& grid = palette_.Grid();
  // All layers are switched inside one -LAYER command; a failed post stops at once, and the
  // closing blank ends the command.
  if (!body.acPostCommand("'-LAYER ")) return;
  for (int row = 1; row <= kLastGridRow; ++row) {
    const std::string& name = grid.Text(row, column);
    if (!name.empty() && !body.acPostCommand("ON " + name + "^M")) return;
  }
  body.acPostCommand(" ");
}

void LayerActions::TurnGroupOff(int column) {
  RemoteBody& body = *app_.RemoteBody;
  GridModel& grid = palette_.Grid();
  if (!body.acPostCommand("'-LAYER ")) return;
  for (int row = 1; row <= kLastGridRow; ++row) {
    const std::string& name = grid.Text(row, column);
    if (name.empty()) continue;
    std::int32_t index = -1;
    // Each OFF waits for one of kOffPrompts, so the CAD's question is answered before the next
    // layer.
    if (!SendCommandAwaiting(body, "OFF " + name + "^M", kOffPrompts, index)) return;
    // The CAD asks before it turns its current layer off.
    if (index == 0 && !body.acPostCommand("Y ")) return;
  }
  body.acPostCommand(" ");
}

void LayerActions::SelectLayerObjects(int row, int column) {
  RemoteBody& body = *app_.RemoteBody;
  std::string name = palette_.Grid().Text(row, column);
  if (name.empty()) return;
  if (!body.acPostCommand("'PICKFIRST 1 ")) return;
  if (!body.acFilter("画層", "", name)) return;
  body.acPostCommand("ALL  ");
}

void LayerActions::PrepareMenu(const std::string& band) {
  GridModel& grid = palette_.Grid();
  MenuBar& bar = palette_.Bar();
  if (band == "bndPopup") {
    Band& popup = bar.GetBand(band);
    popup.SetEnabled("Paste", clipboardFilled_);
    // Filter is offered only when the current cell names a layer.
    popup.SetEnabled("Filter", !grid.Text(grid.Row(), grid.Column()).empty());
  } else if (band == kGroupMoveBand) {
    // Rebuilt for the shown group each time the sub-menu opens.
    BuildGroupMoveMenu(bar.GetBand(band), grid, kFirstGroupColumn, grid.Column(), kMoveToolBase);
  }
}

void LayerActions::OnGridClick(int row, int column, bool rightButton) {
  // The prompt timer is off for the whole click and turned back on on both the normal and the
  // exception path.
  view_.SetPromptTimer(false);
  try {
    // Any group the grid holds, however many there are.
    if (row >= 0 && row <= kLastGridRow && column >= 0 && column < palette_.Grid().Columns()) {
      if (rightButton) {
        PrepareMenu("bndPopup");
        std::optional<MenuChoice> choice = app_.host.ui.PopUpMenu(palette_.Bar(), "bndPopup");
        if (choice) {
          // A popup choice goes through OnToolClick, so busy_ and CAD activation apply to it too.
          if (const Tool* tool = palette_.Bar().ChosenTool(*choice)) OnToolClick(choice->band, *tool);
        }
      } else {
        ClickEntry(row, column);
      }
    }
  } catch (...) {
    view_.SetPromptTimer(true);
    throw;
  }
  view_.SetPromptTimer(true);
  ActivateCad(app_);
}

void LayerActions::ClickEntry(int row, int column) {
  GridModel& grid = palette_.Grid();
  // The layer name comes from the shown group's column at the clicked row; the clicked column only
  // picks the action.
  std::string name = grid.Text(row, grid.Column());
  if (name.empty()) return;
  RemoteBody& body = *app_.RemoteBody;
  // Column 0 turns every layer off and then this one on, column 1 turns it on, column 2 turns it
  // off, and any other column makes it current or moves the selection.
  if (column == 0) {
    body.acPostCommand("'-LAYER OFF *^MY ON " + name + "^M^M");
  } else if (column == 1) {
    body.acPostCommand("'-LAYER ON " + name + "^M^M");
  } else if (column == 2) {
    std::int32_t index = -1;
    if (!SendCommandAwaiting(body, "'-LAYER OFF " + name + "^M", kOffPrompts, index)) return;
    // Index 0 gets Y and two blanks, index 1 a single blank.
    if (index == 0) body.acPostCommand("Y  ");
    if (index == 1) body.acPostCommand(" ");
  } else {
    MakeCurrentOrMove(name, grid.Data(row, grid.Column()));
  }
}

void LayerActions::MakeCurrentOrMove(const std::string& name, const std::string& properties) {
  RemoteBody& body = *app_.RemoteBody;
  // Split on "|" into the four LayerProperties fields; Field makes any missing one empty.
  std::vector<std::string> fields = Split(properties, "|");
  LayerProperties layer{Field(fields, 0), Field(fields, 1), Field(fields, 2), Field(fields, 3)};
  std::int32_t count = 0;
  if (!body.acSelect("", count, "PICKED", false)) return;
  // With nothing pre-selected the layer is made current with its stored properties.
  if (count < 1) {
    body.acSetCLayer(name, &layer);
    return;
  }
  // Move the pre-selected objects onto the layer; the line read back tells whether the CAD
  // took the name (its idle prompt is back) or is still asking (the layer is missing).
  std::string idle = body.DefaultPrompt();
  std::string line;
  if (!body.acPostCommand("CHPROP P  ")) return;
  // The idle prompt back after CHPROP P means the command did not start, so nothing more is sent.
  if (!body.acGetPrompt(line) || SameWidthBlind(PromptOf(line), idle)) return;
  if (!body.acPostCommand("LA " + name + "^M^M")) return;
  // Idle here means the CAD took the layer name and the move is done; otherwise the layer is
  // created below.
  if (!body.acGetPrompt(line) || SameWidthBlind(PromptOf(line), idle)) return;
  // A blank ends the pending question, -LAYER N makes the layer and sets its colour, linetype,
  // lineweight and plot values one by one, a blank closes -LAYER, and CHPROP moves the objects
  // again.
  const std::vector<std::string> create = {
      " ",          "-LAYER N ",         name + "^M", "C " + layer.colour + "^M",
      name + "^M",  "L " + layer.linetype + "^M",    name + "^M",
      "LW " + layer.lineweight + "^M",   name + "^M", "P " + layer.plot + "^M",
      name + "^M",  " ",                 "CHPROP P  LA " + name + "^M^M"};
  for (const std::string& post : create) {
    if (!body.acPostCommand(post)) return;
  }
}

void LayerActions::OnHover(int row) {
  GridModel& grid = palette_.Grid();
  // Ignored while a tool runs, outside rows 0 to 16, or on the current row, so moving within a row
  // does not reset the menu rows.
  if (busy_ || row < 0 || row > kLastGridRow || row == grid.Row()) return;
  grid.SetRow(row);
  view_.ResetMenuAndOptionRows();
}

}  // namespace tolvane
