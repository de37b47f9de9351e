#include "toolbox/layer_import.h"

#include <cstdio>

#include "base/number.h"
#include "base/text.h"
#include "core/app.h"
#include "toolbox/cad_messages.h"
#include "toolbox/layer_actions.h"
#include "toolbox/layer_palette.h"

namespace tolvane {
namespace {

constexpr char kQuote[] = "\"";
constexpr char kMarkers[] = "一覧表示する画層名を入力|現在の画層:";
constexpr int kEchoRetries = 100;
constexpr std::uint32_t kEchoWait = 50;
constexpr char kFailureHead[] =
    "AutoCADからの画層取得に失敗しました。\r\n連続して発生する場合は作者にお問い合わせ下さい。\r\n\r\n";

// A number as the listing's values are re-printed: "7", "0.25", "0" for "0.00", "0.3" for "0.30".
std::string NumberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

long SkipBlanks(const std::string& text, long position) {
  while (Mid(text, position, 1) == " ") ++position;
  return position;
}

std::string PropertiesOf(const CadLayerRecord& record) {
  return record.Color + "|" + record.Linetype + "|" + record.Lineweight + "|" + record.Plot + "||";
}

}  // namespace

std::vector<CadLayerRecord> ParseLayerListing(const std::string& listing,
                                              const std::string& acadVersion) {
  std::vector<CadLayerRecord> records;
  long first = InStr(listing, kQuote);
  if (first == 0) return records;
  const std::string text = Mid(listing, first);
  long j = 1;
  for (;;) {
    CadLayerRecord record;
    long nameEnd = InStr(text, kQuote, j + 1);
    if (nameEnd == 0) break;
    record.Name = Mid(text, j + 1, nameEnd - j - 1);
    long a = SkipBlanks(text, nameEnd + 1);
    long q1 = InStr(text, kQuote, a);
    if (q1 == 0) break;
    std::string state = Mid(text, a, q1 - a);
    record.Plot = std::string(1, InStr(state, "-P") > 0 ? 'P' : 'N');
    long current = a;
    long dash = InStr(text, "-", a);
    if (dash > 0 && dash < q1) current = dash;
    long blank = InStr(text, " ", current);
    long colourStart = blank > 0 && blank < q1 ? SkipBlanks(text, blank) : q1;
    record.Color = NumberText(Val(Mid(text, colourStart, q1 - colourStart)));
    long q2 = InStr(text, kQuote, q1 + 2);
    if (q2 == 0) break;
    record.Linetype = Mid(text, q1 + 1, q2 - q1 - 1);
    long weightStart = SkipBlanks(text, q2 + 1);
    long next = InStr(text, kQuote, weightStart);
    std::string weight = next > 0 ? Mid(text, weightStart, next - weightStart) : Mid(text, weightStart);
    bool isDefault = Left(UCase(weight), 7) == "DEFAULT" || Left(weight, 3) == "既定値";
    record.Lineweight = isDefault ? "Default" : NumberText(Val(weight));
    // A layer of an attached reference carries the reference's name as one more quoted field.
    if (next > 0 && InStr(weight, "従属") > 0 && acadVersion >= "2004") {
      long closing = InStr(text, kQuote, next + 1);
      next = closing > 0 ? InStr(text, kQuote, closing + 1) : 0;
    }
    if (InStr(record.Name, "|") == 0) records.push_back(record);
    if (next == 0) break;
    j = next;
  }
  return records;
}

void LayerImport::ShowFailure(const std::string& detail) {
  WarnInCad(app_, kFailureHead + detail);
}

void LayerImport::ComponentFailed() {
  RemoteBody& body = *app_.RemoteBody;
  std::string detail = "　エラー内容：" + body.ErrDescription() + "\r\n　エラー経路：" + body.ErrSource();
  std::string more = body.ErrDetail();
  if (!more.empty()) detail += "\r\n　エラー詳細：" + more;
  ShowFailure(detail);
}

void LayerImport::PlaceTextWindow() {
  Rect work = app_.host.desktop.WorkArea();
  Rect toolbox = app_.later.ToolBoxBounds(app_);
  int toolboxWidth = (toolbox.right - toolbox.left) / app_.TwipsPerPixelX;
  int width = work.right - work.left - toolboxWidth;
  int left = app_.settings.TvToolBoxAlign != 0 ? work.left : work.left + toolboxWidth;
  app_.host.desktop.MoveWindow(app_.RemoteBody->TextWindowHandle(),
                               {left, work.top, left + width, work.bottom});
}

bool LayerImport::ReadCadLayers(const std::string& pattern) {
  records_.clear();
  RemoteBody& body = *app_.RemoteBody;
  try {
    PlaceTextWindow();
    if (!body.acPostCommand("^C^C-LAYER ? ") || !body.acPostCommand(pattern)) {
      ComponentFailed();
      return false;
    }
    for (int retry = 0;; ++retry) {
      std::string line;
      if (!body.acGetPrompt(line, true)) {
        ComponentFailed();
        return false;
      }
      if (Right(line, Len(pattern)) == pattern) break;
      if (retry == kEchoRetries) {
        ShowFailure("　エラー内容：タイムアウトが発生しました。");
        return false;
      }
      app_.host.scheduler.Pause(kEchoWait);
    }
    if (!body.acPostEnter() || !body.acSkipPrompt(body.DefaultPrompt()) ||
        !body.acPostCommand("GRAPHSCR ")) {
      ComponentFailed();
      return false;
    }
    std::string version = body.AcadVersion();
    std::vector<std::string> lines;
    if (!body.acGetHistory(lines, kMarkers, true) || lines.empty()) {
      ComponentFailed();
      return false;
    }
    records_ = ParseLayerListing(lines[0], version);
  } catch (const std::exception& error) {
    ShowFailure("　エラー番号：0\r\n　エラー内容：" + std::string(error.what()));
    return false;
  }
  return true;
}

void LayerImport::PlaceRecords() {
  GridModel& grid = palette_.Grid();
  Ui& ui = app_.host.ui;
  int slot = grid.Row();
  int group = grid.Column();
  const int startRow = slot;
  const int lastGroup = palette_.LastGroupColumn();
  const int lastSlot = palette_.LastSlot();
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
    if (slot <= lastSlot || placed >= selected) continue;
    if (group == lastGroup) {
      if (n != count) {
        ui.MessageBox("最終グループの最終行に達したので、残り" + std::to_string(count - n) +
                          "個の画層は取り込めませんでした。",
                      app_.AppTitle, mb::kInformation);
      }
      break;
    }
    if (!asked) {
      int answer = ui.MessageBox(
          "グループの最終行に達しました。次グループ以降にも連続して取り込みますか？", app_.AppTitle,
          mb::kQuestion | mb::kYesNo | mb::kDefaultSecond);
      if (answer != mb::kYes) break;
      asked = true;
    }
    slot = 1;
    ++group;
    palette_.ChangeGroup(grid.Text(0, group));
  }
  bool namesBelow = false;
  for (int row = slot; row <= lastSlot; ++row) namesBelow = namesBelow || !grid.Text(row, group).empty();
  if (slot < lastSlot && namesBelow &&
      ui.MessageBox("現在のグループ内のカーソルよりも下の画層を消去しますか？", app_.AppTitle,
                    mb::kQuestion | mb::kYesNo | mb::kDefaultSecond) == mb::kYes) {
    for (int row = slot; row <= lastSlot; ++row) {
      grid.SetText(row, group, "");
      grid.SetData(row, group, kBlankLayerEntry);
    }
  }
  palette_.Save();
  grid.SetRow(startRow);
  window_.ResizeForm();
  // The listing put the CAD's text window beside the toolbox: the CAD goes back into its place.
  app_.later.AlignToolBox(app_);
}

void LayerImport::ImportAll() {
  bool timerWasRunning = window_.PromptTimerRunning();
  window_.SetPromptTimer(false);
  try {
    if (ReadCadLayers("*") && !records_.empty()) PlaceRecords();
  } catch (...) {
    records_.clear();
    if (timerWasRunning) window_.SetPromptTimer(true);
    throw;
  }
  records_.clear();
  if (timerWasRunning) window_.SetPromptTimer(true);
}

void LayerImport::ImportCurrent() {
  std::string name;
  if (!app_.RemoteBody->acGetVar("CLAYER", name)) return;
  if (!ReadCadLayers(name) || records_.empty()) {
    records_.clear();
    return;
  }
  GridModel& grid = palette_.Grid();
  int row = grid.Row();
  int column = grid.Column();
  if (!grid.Text(row, column).empty() &&
      !ConfirmInCad(app_,
                    "取り込み先には既にデータが存在します。\r\n内容を上書きしてもよろしいですか？")) {
    records_.clear();
    return;
  }
  grid.SetText(row, column, records_[0].Name);
  grid.SetData(row, column, PropertiesOf(records_[0]));
  palette_.Save();
  records_.clear();
}

}  // namespace tolvane
