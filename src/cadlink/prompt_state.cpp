#include "cadlink/prompt_state.h"

#include "base/text.h"
#include "base/text_width.h"
#include "core/app.h"

namespace tolvane {
namespace {

// The prompt is folded by the caller; the words looked for are folded here, so that the older
// releases' half-width prompts and the current releases' full-width ones read alike.
bool Contains(const std::string& folded, const char* part) {
  return folded.find(FoldWidth(part)) != std::string::npos;
}

}  // namespace

PromptState GetPromptState(App& app) {
  RemoteBody& body = *app.RemoteBody;
  if (!app.host.desktop.IsWindow(body.MainWindowHandle())) return {};
  std::string line;
  if (!body.acGetPrompt(line)) {
    app.promptCache = {line, {}};
    return {};
  }
  if (line == app.promptCache.line) return app.promptCache.state;
  PromptState state;
  long blank = InStrRev(line, " ");
  state.typedLength = 0;
  if (blank > 0) {
    state.prompt = Left(line, blank - 1);
    state.typed = Mid(line, blank + 1);
    state.typedLength = static_cast<std::int16_t>(Len(state.typed));
  }
  app.promptCache = {line, state};
  return state;
}

PromptKind ClassifyPrompt(const std::string& text) {
  const std::string prompt = FoldWidth(text);
  if (Contains(prompt, "ｵﾌﾟｼｮﾝを入力")) return PromptKind::OptionInput;
  if (Contains(prompt, "入力")) {
    return Contains(prompt, "角度を") ? PromptKind::PointSpecifying : PromptKind::NotHandled;
  }
  if (Contains(prompt, "指定")) return PromptKind::PointSpecifying;
  if (Contains(prompt, "選択")) return PromptKind::ObjectSelecting;
  if (Contains(prompt, "DIM")) return PromptKind::Dimensioning;
  if (prompt == FoldWidth("ｺﾏﾝﾄﾞ:")) return PromptKind::CommandWaiting;
  return PromptKind::NotHandled;
}

}  // namespace tolvane
