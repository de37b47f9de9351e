// The entry edit dialog frmKey: one entry of a command table typed in three boxes (a surge key's
// command, a short command with its key and description, or a popup entry with its menu name),
// checked on OK and handed back to the table editor that opened it. Its two assist buttons append
// a control-key notation or copy a command from the screen menu.
#pragma once

#include <string>

#include "base/menu_model.h"

namespace tolvane {

struct App;

enum class KeyEditMode { SurgeKey = 0, ShortCommand = 1, PopupEntry = 2 };

// The hand-over record between a table editor and the dialog.
struct KeyEditValues {
  std::string key;
  std::string command;
  std::string description;
  bool operator==(const KeyEditValues&) const = default;
};

inline constexpr int kKeyEditConfirmed = 1;
inline constexpr int kKeyEditCancelled = 2;

inline constexpr char kCommandLabel[] = "コマンド";
inline constexpr char kDescriptionLabel[] = "説明";

// What a mode shows: the window caption, the key box's label, and which boxes take input (a
// disabled box is shaded grey).
struct KeyEditLayout {
  const char* caption;
  const char* keyLabel;
  bool keyEnabled;
  bool descriptionEnabled;
  // Short-command keys are typed without blanks: a typed blank is discarded.
  bool keyRefusesBlanks;
};
KeyEditLayout KeyEditLayoutOf(KeyEditMode mode);

enum class KeyEditBox { Key, Command, Description };

class KeyEditView {
 public:
  virtual ~KeyEditView() = default;
  virtual void FocusBox(KeyEditBox box) = 0;
};

class KeyEdit {
 public:
  KeyEdit(App& app, KeyEditMode mode, const KeyEditValues& values, KeyEditView& view);

  KeyEditLayout Layout() const { return KeyEditLayoutOf(mode_); }
  // The boxes; the window keeps them in step with its controls.
  KeyEditValues& Fields() { return fields_; }

  // Checks the boxes; the first failure is shown, its box focused, and the dialog stays open
  // (false). Accepted: the result is confirmed and Values() holds what the table stores.
  bool Ok();
  int Result() const { return result_; }
  const KeyEditValues& Values() const { return values_; }

  // The control-character menu: choosing "[^C] キャンセル" appends "^C" to the command.
  void ControlCharButton();
  // The screen-menu menu: choosing a line's tool replaces the command with the line's.
  void ScriptButton();

 private:
  // Shows `text` with the warning icon and focuses `box`; always false.
  bool Refuse(const std::string& text, KeyEditBox box);
  void PopUpAndApply();

  App& app_;
  KeyEditMode mode_;
  KeyEditView& view_;
  KeyEditValues fields_;
  KeyEditValues values_;
  int result_ = kKeyEditCancelled;
  // The dialog's own menus, apart from the main window's.
  MenuBar bar_;
};

}  // namespace tolvane
