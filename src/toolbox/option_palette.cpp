/*
 * Watches the CAD's prompt on a timer and offers its bracketed options as rows; a click on a row
 * types that option's keyword and Enter. OnTick also hands each prompt it reads to returnStep_
 * while returnArmed_ says so. It rebuilds the rows only when the prompt line has changed.
 */
#include "toolbox/option_palette.h"

#include "base/text.h"
#include "base/text_width.h"
#include "cadlink/cad_watch.h"
#include "core/app.h"

namespace tolvane {
namespace {

constexpr std::uint32_t kBetweenKeywordAndEnter = 50;

// Positions of a delimiter in either width ("[" or "［"); npos when there is none.
size_t FirstOf(const std::u32string& text, char delimiter, size_t from) {
  for (size_t at = from; at < text.size(); ++at) {
    if (FoldsTo(text[at], delimiter)) return at;
  }
  return std::u32string::npos;
}

size_t LastOf(const std::u32string& text, char delimiter) {
  for (size_t at = text.size(); at-- > 0;) {
    if (FoldsTo(text[at], delimiter)) return at;
  }
  return std::u32string::npos;
}

}  // namespace

std::vector<std::string> OptionsOf(const std::string& line) {
  const std::u32string text = CodePoints(line);
  // Takes the last "[" and the first "]" after it. "Pick [Add(A)/Remove(R)/?] <A>:" gives
  // "Add(A)", "Remove(R)" and "?"; without both brackets there are no options.
  size_t open = LastOf(text, '[');
  size_t close = open == std::u32string::npos ? open : FirstOf(text, ']', open + 1);
  if (close == std::u32string::npos) return {};
  std::vector<std::string> options;
  size_t start = open + 1;
  // The loop stops at the first "/" past "]" or when none is left, since npos is larger than any
  // position.
  for (size_t slash = FirstOf(text, '/', start); slash < close;
       slash = FirstOf(text, '/', start)) {
    options.push_back(TextOf(text.substr(start, slash - start)));
    start = slash + 1;
  }
  options.push_back(TextOf(text.substr(start, close - start)));
  return options;
}

std::string KeywordOf(const std::string& option) {
  const std::u32string text = CodePoints(option);
  // "Add(A)" gives "A"; an empty "()" gives an empty keyword, which OnClick ignores.
  size_t open = LastOf(text, '(');
  size_t close = open == std::u32string::npos ? open : FirstOf(text, ')', open + 1);
  if (close != std::u32string::npos) return TextOf(text.substr(open + 1, close - open - 1));
  // An option without a keyword in parentheses ("?") is answered with its own text.
  return Trim(option);
}

void OptionPalette::OnTick() {
  bool armed = returnArmed_ && returnArmed_();
  bool detecting = app_.settings.TvDetectCommandOption != 0;
  // The prompt is not read at all when nothing is armed, detection is off and the layer pane is
  // shown.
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
  // Rows count from 1, so row 1 stands for options_[0].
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
  // Row 0 is let through here, unlike in OnClick. Hovering the current row, or hovering while
  // busy, changes nothing.
  if (busy || row < 0 || row > static_cast<int>(options_.size()) || row == view_.CurrentRow()) {
    return;
  }
  view_.SetCurrentRow(row);
  view_.ResetLayerAndMenuRows();
}

}  // namespace tolvane
