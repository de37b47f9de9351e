// The command box as a list box and a text box in memory, behaving as the real controls do:
// the list finds the first item beginning with a text without regard to case.
#pragma once

#include <string>
#include <vector>

#include "base/text.h"
#include "input/command_box.h"

namespace tolvane::testing {

// Stands in for the command box's controls, with public fields a test can set and read directly.
// Layout calls return fixed sizes, so layout code sees an inner area of 200 by 120 with the list
// 20 from the top.
class FakeCommandBox : public CommandBoxView {
 public:
  struct Item {
    std::string text;
    int entry;
  };

  std::vector<Item> items;
  int selection = -1;
  int topIndex = 0;
  std::string text;
  bool shown = false;
  Rect bounds{0, 0, 3000, 2400};
  WindowHandle window = 0x7001;

  int InnerWidth() override { return 200; }
  int InnerHeight() override { return 120; }
  int ListTop() override { return 20; }
  void SetTextBoxWidth(int) override {}
  // Grants whatever height is asked.
  int SetListBoxSize(int, int height) override { return height; }
  void MakeWindowShorter(int) override {}

  void ClearItems() override { items.clear(); }
  void AddItem(const std::string& itemText, int entry) override { items.push_back({itemText, entry}); }
  int ItemCount() override { return static_cast<int>(items.size()); }
  std::string ItemText(int index) override { return items[index].text; }
  int ItemEntry(int index) override { return items[index].entry; }
  // Compares the first Len(prefix) characters of each item without regard to case and returns the
  // first match's index. An empty prefix matches item 0; -1 means no match or no items.
  int FindPrefix(const std::string& prefix) override {
    for (size_t i = 0; i < items.size(); ++i) {
      if (UCase(Left(items[i].text, Len(prefix))) == UCase(prefix)) return static_cast<int>(i);
    }
    return -1;
  }
  int Selection() override { return selection; }
  void Select(int index) override { selection = index; }
  void ScrollToTop(int index) override { topIndex = index; }
  std::string Text() override { return text; }
  void SetText(const std::string& newText, int) override { text = newText; }
  Rect Bounds() override { return bounds; }
  // Moves the top-left corner while keeping the width and height.
  void MoveTo(int left, int top) override {
    bounds = {left, top, left + bounds.right - bounds.left, top + bounds.bottom - bounds.top};
  }
  void Show() override { shown = true; }
  WindowHandle Window() override { return window; }
  // Closing clears the text and hides the box, but keeps the items, selection and bounds.
  void Close() override {
    text.clear();
    shown = false;
  }
};

}  // namespace tolvane::testing
