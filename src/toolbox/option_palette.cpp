#include "toolbox/option_palette.h"

#include "base/text.h"
#include "cadlink/cad_watch.h"
#include "core/app.h"

namespace tolvane {
namespace {

constexpr std::uint32_t kBetweenKeywordAndEnter = 50;

}  // namespace

std::vector<std::string> OptionsOf(const std::string& line) {
  long open = InStrRev(line, "[");
  long close = open > 0 ? InStr(line, "]", open) : 0;
  if (open == 0 || close == 0) return {};
  return Split(Mid(line, open + 1, close - open - 1), "/");
}

std::string KeywordOf(const std::string& option) {
  long open = InStrRev(option, "(");
  long close = open > 0 ? InStr(option, ")", open) : 0;
  if (open == 0 || close == 0) return {};
  return Mid(option, open + 1, close - open - 1);
}

void OptionPalette::OnTick() {
  bool armed = returnArmed_ && returnArmed_();
  bool detecting = app_.settings.TvDetectCommandOption != 0;
  if (!armed && !detecting && view_.LayerPaneVisible()) return;
  std::string line;
  if (!app_.RemoteBody->acGetPrompt(line, true)) return;
  if (armed && returnStep_) returnStep_(line);
  if (!detecting && view_.LayerPaneVisible()) return;
  if (line == lastLine_) return;
  lastLine_ = line;
  options_ = OptionsOf(line);
  view_.SetOptions(options_);
  view_.ShowOptionPane(!options_.empty());
}

void OptionPalette::OnClick(int row) {
  if (row < 1 || row > static_cast<int>(options_.size())) return;
  std::string keyword = KeywordOf(options_[row - 1]);
  if (keyword.empty()) return;
  RemoteBody& body = *app_.RemoteBody;
  body.acPostCommand(keyword);
  app_.host.scheduler.Pause(kBetweenKeywordAndEnter);
  body.acPostEnter();
  ActivateCad(app_);
}

void OptionPalette::OnHover(int row, bool busy) {
  if (busy || row < 0 || row > static_cast<int>(options_.size()) || row == view_.CurrentRow()) {
    return;
  }
  view_.SetCurrentRow(row);
  view_.ResetLayerAndMenuRows();
}

}  // namespace tolvane
