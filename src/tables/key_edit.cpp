/*
 * KeyEdit keeps the boxes' text in fields_, which the window edits through Fields(), and a
 * separate accepted copy in values_ that only Ok fills. Ok checks the boxes in a fixed order and
 * stops at the first failure, keeping the dialog open. On success it stores a normalised copy and
 * marks the result confirmed. Both assist buttons refill the dialog's own band "PopMain", then
 * share PopUpAndApply to merge the chosen tool into the command box.
 */
#include "tables/key_edit.h"

#include "base/text.h"
#include "core/app.h"
#include "tables/key_edit_menus.h"
#include "toolbox/screen_menu.h"

namespace tolvane {
namespace {

constexpr char kNoBreakNorPipe[] = "に改行およびパイプ文字を含むことは出来ません。";
constexpr char kNoBreak[] = "に改行を含むことは出来ません。";
constexpr char kNotBlank[] = "を空白にすることは出来ません。";

// A line feed breaks a settings row as a carriage return does.
bool HasLineBreak(const std::string& text) {
  return InStr(text, "\r") > 0 || InStr(text, "\n") > 0;
}

// Key and description also refuse "|" because stored rows are split on it; the command box is
// checked for line breaks only.
bool HasBreakOrPipe(const std::string& text) { return HasLineBreak(text) || InStr(text, "|") > 0; }

}  // namespace

// PopupEntry leaves the switch and takes the last return, so its key box is enabled and labelled
// メニュー名 while its description box is disabled.
KeyEditLayout KeyEditLayoutOf(KeyEditMode mode) {
  switch (mode) {
    case KeyEditMode::SurgeKey:
      return {"サージキー編集", "キー", false, false, false};
    case KeyEditMode::ShortCommand:
      return {"短縮コマンド編集", "キー", true, true, true};
    case KeyEditMode::PopupEntry:
      break;
  }
  return {"ポップアップメニュー編集", "メニュー名", true, false, false};
}

KeyEdit::KeyEdit(App& app, KeyEditMode mode, const KeyEditValues& values, KeyEditView& view)
    : app_(app), mode_(mode), view_(view), fields_(values), values_(values) {}

bool KeyEdit::Refuse(const std::string& text, KeyEditBox box) {
  app_.host.ui.MessageBox(text, app_.AppTitle, mb::kExclamation);
  view_.FocusBox(box);
  return false;
}

bool KeyEdit::Ok() {
  const std::string keyLabel = Layout().keyLabel;
  if (HasBreakOrPipe(fields_.key)) return Refuse(keyLabel + kNoBreakNorPipe, KeyEditBox::Key);
  if (HasLineBreak(fields_.command)) {
    return Refuse(std::string(kCommandLabel) + kNoBreak, KeyEditBox::Command);
  }
  if (HasBreakOrPipe(fields_.description)) {
    return Refuse(std::string(kDescriptionLabel) + kNoBreakNorPipe, KeyEditBox::Description);
  }
  // A surge key may be stored with an empty command, so the blank checks apply only in the other
  // two modes.
  if (mode_ != KeyEditMode::SurgeKey) {
    if (Trim(fields_.key).empty()) return Refuse(keyLabel + kNotBlank, KeyEditBox::Key);
    if (Trim(fields_.command).empty()) {
      return Refuse(std::string(kCommandLabel) + kNotBlank, KeyEditBox::Command);
    }
  }
  values_ = fields_;
  // Only the key is trimmed. For example, " ab " becomes "AB" for a short command or surge key and
  // "ab" for a popup entry.
  values_.key = Trim(fields_.key);
  // Short commands are matched in capitals.
  if (mode_ != KeyEditMode::PopupEntry) values_.key = UCase(values_.key);
  // result_ starts as cancelled, so Result() reports confirmed only after an accepted Ok.
  result_ = kKeyEditConfirmed;
  return true;
}

void KeyEdit::PopUpAndApply() {
  std::optional<MenuChoice> choice = app_.host.ui.PopUpMenu(bar_, kKeyEditMenuBand);
  const Tool* tool = choice ? bar_.ChosenTool(*choice) : nullptr;
  // A dismissed menu or no tool leaves the command unchanged. A "Ctrl" tool appends, so notations
  // can be chained; a "Command" tool replaces the whole command.
  if (tool && tool->name == "Ctrl") {
    fields_.command += ControlNotation(*tool);
  } else if (tool && tool->name == "Command") {
    fields_.command = tool->command;
  }
  // Back to the command box even when the menu was dismissed: the menu took the activation.
  view_.FocusBox(KeyEditBox::Command);
}

void KeyEdit::ControlCharButton() {
  FillControlCharMenu(app_.ini, bar_.GetBand(kKeyEditMenuBand));
  PopUpAndApply();
}

void KeyEdit::ScriptButton() {
  // Read for its pages only: the toolbox owns the screen menu and its file.
  FillScreenMenuMenu(ScreenMenu(app_).ReadOnlyGrid(), bar_);
  PopUpAndApply();
}

}  // namespace tolvane
