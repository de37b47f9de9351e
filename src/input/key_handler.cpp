#include "input/key_handler.h"

#include <optional>

#include "base/text.h"
#include "base/text_width.h"
#include "cadlink/posting.h"
#include "cadlink/prompt_state.h"
#include "core/app.h"
#include "input/calculator.h"
#include "input/hook_dispatch.h"
#include "platform/hook_interest.h"
#include "tables/popup_timer.h"

namespace tolvane {
namespace {

constexpr std::uint32_t kKeyUp = 257;
constexpr int kReturn = 13;
constexpr int kShift = 16;
constexpr int kControl = 17;
constexpr int kSpace = 32;
// wParam of a key the input method has taken.
constexpr std::uintptr_t kProcessKey = 229;
constexpr long kKeyNameSize = 64;
constexpr std::uint32_t kBit28 = 1u << 28;
constexpr std::uint32_t kAltBit = 1u << 29;

// The key as identified, independent of what an input method made of wParam.
struct Key {
  std::string character;
  bool EvaluateKey = false;  // Enter or Space: the calculator may take it
  // Typed by the program: the input method would swallow the key, or it would overtake posts.
  bool imeBypass = false;
  std::int16_t surgeRow = 0;
};

bool IsAddOnWindow(App& app, WindowHandle window) {
  Desktop& desktop = app.host.desktop;
  return Left(desktop.Title(desktop.Parent(window)), 5) == "Zodav";
}

const KeyMapEntry* FindEntry(App& app, int virtualKey, int scanCode, const std::string& name) {
  for (const KeyMapEntry& entry : app.keyMap) {
    // Keys without a scan code come as code 0 too.
    if (entry.MatchCode == 0) continue;
    bool matches = entry.MatchByName ? entry.KeyName == name && entry.MatchCode == scanCode
                                     : entry.MatchCode == virtualKey;
    if (matches) return &entry;
  }
  return nullptr;
}

void OnKeyUp(App& app, int virtualKey) {
  KeyTracking& keys = app.keys;
  keys.CtrlOrthoActive = false;
  if (virtualKey != keys.LastKeyDownVk) return;
  keys.LastKeyDownVk = 0;
  const Settings& settings = app.settings;
  std::uint32_t held = app.host.desktop.TickCount() - keys.LastKeyDownTime;
  if (settings.TvUseKeyClick != 1 || held >= static_cast<std::uint32_t>(settings.TvKeyClickTime)) {
    return;
  }
  if (virtualKey == kShift) {
    PostCommand(app, settings.TvKeyClickShift);
  } else if (virtualKey == kControl && !keys.CtrlMoved) {
    PostCommand(app, settings.TvKeyClickCtrl);
  }
}

void NoteKeyDown(App& app, int virtualKey) {
  KeyTracking& keys = app.keys;
  if (virtualKey == keys.LastKeyDownVk) return;  // auto-repeat
  keys.LastKeyDownVk = virtualKey;
  keys.LastKeyDownTime = app.host.desktop.TickCount();
  if (virtualKey == kControl) {
    keys.OrthoRefPoint = app.host.desktop.CursorPosition();
    keys.CtrlMoved = false;
    keys.CtrlOrthoActive = true;
  }
}

// The surge key's command for the prompt: posted, or, when the key is also an option letter of
// the prompt, the letter let through and replaced only if the mouse moves on. True when handled.
bool FireSurgeKey(App& app, HookMessage& message, const Key& key, int state,
                  const PromptState& prompt) {
  if (app.settings.TvUseSurgeKey == 0 || prompt.typedLength >= 1 || key.surgeRow == 0) {
    return false;
  }
  const std::string& command = app.surgeKeys[key.surgeRow - 1][state - 1];
  if (command.empty()) return false;
  app.PendingCommand = command;
  // An option letter in parentheses of either width: "(C)" or "（Ｃ）".
  if (FoldWidth(prompt.prompt).find(FoldWidth("(" + key.character)) == std::string::npos) {
    message.message = 0;
    PostCommand(app, command);
    return true;
  }
  if (key.imeBypass) {
    // Typed once the hook has its answer, before the option wait begins; an answer that comes
    // too late withdraws both, the CAD having taken the key as it was.
    message.message = 0;
    PostText(app, key.character);
  }
  StartOptionWait(app);
  return true;
}

// What the prompt makes of the key; true when it was handled there.
bool HandleByPrompt(App& app, HookMessage& message, const Key& key) {
  // While posts wait, the line the key will meet is what they leave: the line as read plus the
  // characters about to be typed, or not known at all when a command or a key waits.
  std::optional<std::string> pendingText = PendingText(app);
  if (!pendingText) return false;
  PromptState prompt = GetPromptState(app);
  if (prompt.typedLength == -1) return true;
  prompt.typed += *pendingText;
  prompt.typedLength = static_cast<std::int16_t>(prompt.typedLength + Len(*pendingText));
  PromptKind kind = ClassifyPrompt(prompt.prompt);
  if (kind == PromptKind::NotHandled) return true;
  if (kind == PromptKind::OptionInput) return false;
  int state = static_cast<int>(kind);
  if (key.EvaluateKey) {
    return prompt.typedLength != 0 && CalculatorStep(app, message, state, prompt);
  }
  if (key.character == "." && state == 3 && Right(prompt.typed, 1) == ".") {
    message.message = 0;
    PostCommand(app, "\b,");
    return true;
  }
  return FireSurgeKey(app, message, key, state, prompt);
}

// A key-down without Alt or Ctrl: identified through the key map and handled.
void OnPlainKeyDown(App& app, HookMessage& message, int virtualKey, int scanCode,
                    const std::string& name) {
  Key key;
  bool calculator = app.settings.TvUseCmdlineCalc == 1;
  if (virtualKey == kReturn) {
    if (!app.host.desktop.KeyDown(kReturn)) return;
    key = {"\r", calculator, false, 0};
  } else if (virtualKey == kSpace) {
    key = {" ", calculator, false, 0};
  } else {
    const KeyMapEntry* entry = FindEntry(app, virtualKey, scanCode, name);
    if (!entry) return;
    // Behind characters still waiting to be typed, the key's own character joins them.
    key.imeBypass = (entry->VirtualKey != static_cast<std::int32_t>(message.wParam) &&
                     app.settings.TvUseAutoNarrow == 1) ||
                    PostsPending(app);
    if (ShiftDown(app)) {
      key.character = entry->Shifted;
    } else {
      key.character = entry->Plain;
      key.surgeRow = entry->SurgeRow;
    }
    if (app.settings.TvUseShortCmd == 1 && DragButtonDown(app)) {
      app.drag.DragButtonDown = false;
      app.drag.DragFired = false;
      message.message = 0;
      RequestPopup(app, PopupMode::CommandBox, key.character);
      return;
    }
  }
  if (!ShiftDown(app) && HandleByPrompt(app, message, key)) return;
  if (key.imeBypass) {
    message.message = 0;
    PostText(app, key.character);
  }
}

}  // namespace

void OnKeyMessage(App& app, HookMessage& message) {
  if (!IsDrawingView(app, message.window) && !IsAddOnWindow(app, message.window)) return;
  std::uint32_t lParam = static_cast<std::uint32_t>(message.lParam);
  if (lParam & kOwnKeyBit) return;
  Desktop& desktop = app.host.desktop;
  std::string name = UpToNul(desktop.KeyNameText(static_cast<std::int32_t>(lParam), kKeyNameSize));
  int scanCode = (lParam >> 16) & 0xFF;
  int virtualKey = desktop.ScanCodeToVirtualKey(scanCode);
  if (message.message == kKeyUp) {
    OnKeyUp(app, virtualKey);
    return;
  }
  NoteKeyDown(app, virtualKey);
  if ((lParam & kAltBit) || (lParam & kBit28) || CtrlDown(app)) return;
  OnPlainKeyDown(app, message, virtualKey, scanCode, name);
  // Enter, Backspace and the like would overtake the characters and commands still waiting; a key
  // the input method has taken is its own already.
  if (message.message != 0 && message.wParam != kProcessKey && PostsPending(app)) {
    HoldBackKey(app, message);
  }
}

}  // namespace tolvane
