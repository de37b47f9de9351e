// The command box: a small window at the mouse cursor listing the short commands; typing narrows
// the list and runs a command as soon as the typed text can only mean one name.
#pragma once

#include <string>

#include "core/command_box_layout.h"
#include "platform/types.h"

namespace tolvane {

struct App;

class CommandBoxView : public CommandBoxLayoutView {
 public:
  virtual void ClearItems() = 0;
  // An item and the number of its short command.
  virtual void AddItem(const std::string& text, int entry) = 0;
  virtual int ItemCount() = 0;
  virtual std::string ItemText(int index) = 0;
  virtual int ItemEntry(int index) = 0;
  // The first item from the top whose text begins with `prefix`, without regard to case; -1.
  virtual int FindPrefix(const std::string& prefix) = 0;
  virtual int Selection() = 0;
  virtual void Select(int index) = 0;  // -1 clears the selection
  virtual void ScrollToTop(int index) = 0;
  virtual std::string Text() = 0;
  virtual void SetText(const std::string& text, int caret) = 0;
  // Size and place of the whole window, in twips.
  virtual Rect Bounds() = 0;
  virtual void MoveTo(int left, int top) = 0;
  virtual void Show() = 0;
  virtual WindowHandle Window() = 0;
  // Hide-and-activate's own steps: focus in the text box, text cleared, window hidden.
  virtual void Close() = 0;
};

// The list from the short-command table, sorted by its text so that the unique-match test holds.
void FillCommandList(App& app);
// Opens with the first character typed while the drag button was held; runs at once when that
// character alone names one short command.
void OpenCommandBox(App& app, const std::string& firstCharacter);
// Every change of the text box.
void OnCommandTextChanged(App& app);
// A key in the command box before the text box sees it; true when it is dropped.
bool OnCommandBoxKey(App& app, int virtualKey);
void OnCommandListDoubleClick(App& app);

}  // namespace tolvane
