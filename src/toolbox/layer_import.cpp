/*
 * Takes the CAD's layers into the palette through its command line. ListCadLayers posts "-LAYER ?"
 * and the pattern, then AwaitEcho waits until the prompt shows that pattern. It then posts Enter
 * and parses the listing read back from the command history into records_. LayerImportAll places
 * the records the user selects, starting at the current slot. LayerImportCurrent puts only the
 * current layer's record into the current slot, and both clear records_ when done.
 */
#include "toolbox/layer_import.h"

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "base/text_width.h"
#include "core/app.h"
#include "toolbox/cad_messages.h"
#include "toolbox/layer_actions.h"
#include "toolbox/layer_palette.h"

namespace tolvane {
namespace {

// Handed to acGetHistory to find the listing in the command history; only the first line it
// returns is parsed.
constexpr char kMarkers[] = "一覧表示する画層名を入力|現在の画層:";
// At most 101 prompt reads, with 100 pauses of kEchoWait between them, before AwaitEcho gives up.
constexpr int kEchoRetries = 100;
constexpr std::uint32_t kEchoWait = 50;
constexpr char kFailureHead[] =
    "AutoCADからの画層取得に失敗しました。\r\n連続して発生する場合は作者にお問い合わせ下さい。\r\n\r\n";

// The CAD reads the listing's pattern with its wildcards: a layer's own name is listed alone when
// each wildcard character is taken literally ("`" before it) and each blank, which would end the
// input, is matched by "?". Only the record of that very name is then taken.
std::string ListingPatternOf(const std::string& name) {
  constexpr std::u32string_view kWildcards = U"*?#@.~[],`";
  std::string pattern;
  // For example, "A B*" becomes "A?B`*".
  for (char32_t character : CodePoints(name)) {
    if (character == U' ') {
      pattern += '?';
      continue;
    }
    if (kWildcards.find(character) != std::u32string_view::npos) pattern += '`';
    pattern += CharOf(character);
  }
  return pattern;
}

std::string PropertiesOf(const CadLayerRecord& record) {
  return record.Color + "|" + record.Linetype + "|" + record.Lineweight + "|" + record.Plot + "||";
}

}  // namespace

std::string LayerImport::ComponentFailure() {
  RemoteBody& body = *app_.RemoteBody;
  std::string detail = "　エラー内容：" + body.ErrDescription() + "\r\n　エラー経路：" + body.ErrSource();
  std::string more = body.ErrDetail();
  if (!more.empty()) detail += "\r\n　エラー詳細：" + more;
  return detail;
}

void LayerImport::PlaceTextWindow() {
  // Beside the toolbox, on the CAD's monitor.
  Rect work = app_.host.desktop.WorkAreaOf(app_.CadMainWindow);
  Rect toolbox = app_.subsystemWindows.ToolBoxBounds(app_);
  // The toolbox bounds are in twips. The text window takes the rest of the work area's width. It
  // starts at the work area's left edge when TvToolBoxAlign is nonzero, and past the toolbox's
  // width otherwise.
  int toolboxWidth = (toolbox.right - toolbox.left) / app_.TwipsPerPixelX;
  int width = work.right - work.left - toolboxWidth;
  int left = app_.settings.TvToolBoxAlign != 0 ? work.left : work.left + toolboxWidth;
  app_.host.desktop.MoveWindow(app_.RemoteBody->TextWindowHandle(),
                               {left, work.top, left + width, work.bottom});
}

bool LayerImport::ReadCadLayers(const std::string& pattern) {
  // Cleared first so that a failed listing leaves no records behind.
  records_.clear();
  std::optional<std::string> failure;
  {
    // A drawing may hold thousands of layers, which the CAD takes a while to list.
    BusyPointer pointer(app_.host.ui);
    failure = ListCadLayers(pattern);
  }
  if (failure) WarnInCad(app_, kFailureHead + *failure);
  return !failure;
}

std::optional<std::string> LayerImport::ListCadLayers(const std::string& pattern) {
  RemoteBody& body = *app_.RemoteBody;
  try {
    PlaceTextWindow();
    // The pattern is posted without Enter. Enter follows only once AwaitEcho has seen the pattern
    // at the prompt, so the CAD lists with the whole pattern.
    if (!body.acPostCommand("^C^C-LAYER ? ") || !body.acPostCommand(pattern)) {
      return ComponentFailure();
    }
    if (std::optional<std::string> failure = AwaitEcho(pattern)) return failure;
    if (!body.acPostEnter() || !body.acSkipPrompt(body.DefaultPrompt()) ||
        !body.acPostCommand("GRAPHSCR ")) {
      return ComponentFailure();
    }
    std::string version = body.AcadVersion();
    std::vector<std::string> lines;
    if (!body.acGetHistory(lines, kMarkers, true) || lines.empty()) return ComponentFailure();
    records_ = ParseLayerListing(lines[0], version);
  } catch (const std::exception& error) {
    // An exception becomes a detail with error number 0 and reaches the same warning as a
    // component failure.
    return "　エラー番号：0\r\n　エラー内容：" + std::string(error.what());
  }
  return std::nullopt;
}

std::optional<std::string> LayerImport::AwaitEcho(const std::string& pattern) {
  RemoteBody& body = *app_.RemoteBody;
  const std::string echo = FoldWidth(pattern);
  for (int retry = 0;; ++retry) {
    std::string line;
    if (!body.acGetPrompt(line, true)) return ComponentFailure();
    // Both sides are width-folded. The line only needs to end with the pattern, since the prompt
    // text comes before it.
    if (FoldWidth(line).ends_with(echo)) return std::nullopt;
    if (retry == kEchoRetries) return "　エラー内容：タイムアウトが発生しました。";
    app_.host.scheduler.Pause(kEchoWait);
  }
}

void LayerImport::PlaceRecords(int slot, int group) {
  GridModel& grid = palette_.Grid();
  Ui& ui = app_.host.ui;
  const int startRow = slot;
  const int lastGroup = palette_.LastGroupColumn();
  const int lastSlot = palette_.LastSlot();
  // The dialog may clear the names of records not kept, and the loop skips those. A result of 0
  // means cancelled and leaves the grid untouched.
  int selected = select_.SelectLayers(records_);
  if (selected == 0) return;
  int placed = 0;
  bool asked = false;
  int count = static_cast<int>(records_.size());
  for (int n = 1; n <= count; ++n) {
    const CadLayerRecord& record = records_[n - 1];
    if (record.Name.empty()) continue;
    grid.SetRow(slot);
    grid.SetText(slot, group, record.Name);
    grid.SetData(slot, group, PropertiesOf(record));
    ++slot;
    ++placed;
    // Starting at slot 14 with five records kept, slots 14 to 16 are filled. After one question,
    // the import continues at slots 1 and 2 of the next group.
    if (slot <= lastSlot || placed >= selected) continue;
    if (group == lastGroup) {
      if (n != count) {
        ui.MessageBox("最終グループの最終行に達したので、残り" + std::to_string(count - n) +
                          "個の画層は取り込めませんでした。",
                      app_.AppTitle, mb::kInformation);
      }
      break;
    }
    // The question is asked once; a No stops the import with the group full.
    if (!asked) {
      int answer = ui.MessageBox(
          "グループの最終行に達しました。次グループ以降にも連続して取り込みますか？", app_.AppTitle,
          mb::kQuestion | mb::kYesNo | mb::kDefaultSecond);
      if (answer != mb::kYes) break;
      asked = true;
    }
    slot = 1;
    ++group;
    palette_.LayerChangeGroup(grid.Text(0, group));
  }
  bool namesBelow = false;
  for (int row = slot; row <= lastSlot; ++row) namesBelow = namesBelow || !grid.Text(row, group).empty();
  // Offered only when the import stopped before the last slot and some slot from there down holds
  // a name. Cleared slots get the blank entry's properties.
  if (slot < lastSlot && namesBelow &&
      ui.MessageBox("現在のグループ内のカーソルよりも下の画層を消去しますか？", app_.AppTitle,
                    mb::kQuestion | mb::kYesNo | mb::kDefaultSecond) == mb::kYes) {
    for (int row = slot; row <= lastSlot; ++row) {
      grid.SetText(row, group, "");
      grid.SetData(row, group, kBlankLayerEntry);
    }
  }
  palette_.LayerSave();
  // The current row goes back to the slot where the import started.
  grid.SetRow(startRow);
  window_.ResizeForm();
  // The listing put the CAD's text window beside the toolbox: the CAD goes back into its place.
  app_.subsystemWindows.AlignToolBox(app_);
}

bool LayerImport::IsSlot(int row) const { return row >= 1 && row <= palette_.LastSlot(); }

void LayerImport::LayerImportAll() {
  // The slot is noted before anything waits: while the CAD lists, the mouse may move the current
  // row (over another palette, to the row of group names).
  const int slot = palette_.Grid().Row();
  const int group = palette_.Grid().Column();
  if (!IsSlot(slot)) return;
  bool timerWasRunning = window_.PromptTimerRunning();
  window_.SetPromptTimer(false);
  try {
    if (ReadCadLayers("*") && !records_.empty()) PlaceRecords(slot, group);
  } catch (...) {
    records_.clear();
    if (timerWasRunning) window_.SetPromptTimer(true);
    throw;
  }
  records_.clear();
  if (timerWasRunning) window_.SetPromptTimer(true);
}

void LayerImport::LayerImportCurrent() {
  GridModel& grid = palette_.Grid();
  const int row = grid.Row();
  const int column = grid.Column();
  if (!IsSlot(row)) return;
  std::string name;
  if (!app_.RemoteBody->acGetVar("CLAYER", name)) return;
  bool listed = ReadCadLayers(ListingPatternOf(name));
  // The listing can hold other names, since each "?" matches any character, so the record with the
  // same name, ignoring case, is looked up.
  auto record = std::find_if(records_.begin(), records_.end(), [&](const CadLayerRecord& each) {
    return UCase(each.Name) == UCase(name);
  });
  // A failed listing has already been reported; a missing record returns silently.
  if (!listed || record == records_.end()) {
    records_.clear();
    return;
  }
  // Overwriting is confirmed only when the slot already holds a name.
  if (!grid.Text(row, column).empty() &&
      !ConfirmInCad(app_,
                    "取り込み先には既にデータが存在します。\r\n内容を上書きしてもよろしいですか？")) {
    records_.clear();
    return;
  }
  grid.SetText(row, column, record->Name);
  grid.SetData(row, column, PropertiesOf(*record));
  palette_.LayerSave();
  records_.clear();
}

}  // namespace tolvane
