// The option palette: while a CAD command's prompt offers keyword options ("[…/…]" with the
// keyword in parentheses), they are listed in place of the layer palette, and a click answers the
// prompt with the keyword.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tolvane {

struct App;

class OptionPaletteView {
 public:
  virtual ~OptionPaletteView() = default;
  // The option rows (row 0 is the fixed header and not among them).
  virtual void SetOptions(const std::vector<std::string>& options) = 0;
  // The option pane in place of the layer pane, or the layer pane back.
  virtual void ShowOptionPane(bool shown) = 0;
  virtual bool LayerPaneVisible() = 0;
  virtual int CurrentRow() = 0;
  virtual void SetCurrentRow(int row) = 0;
  // The current rows of the layer and screen-menu grids go back to 0.
  virtual void ResetLayerAndMenuRows() = 0;
};

// The options of a prompt line: the pieces between the last "[" and the first "]" after it,
// parted at "/"; brackets and slashes of either width count.
std::vector<std::string> OptionsOf(const std::string& line);
// The keyword of an option text: what stands in its last parentheses (of either width), or the
// text itself, trimmed, when it has none ("?"). Never folded: it goes to the CAD as printed.
std::string KeywordOf(const std::string& option);

class OptionPalette {
 public:
  OptionPalette(App& app, OptionPaletteView& view) : app_(app), view_(view) {}

  // The screen menu's return after a jump, driven by the same prompt readings; true while armed.
  void SetReturnStep(std::function<bool()> armed, std::function<void(const std::string&)> step) {
    returnArmed_ = std::move(armed);
    returnStep_ = std::move(step);
  }

  // timGetPrompt, every 100 ms.
  void OnTick();
  // A left click on option row `row` (1 = the first option).
  void OnClick(int row);
  // The mouse over row `row`; nothing while a palette action runs.
  void OnHover(int row, bool busy);

 private:
  App& app_;
  OptionPaletteView& view_;
  std::string lastLine_;
  std::vector<std::string> options_;
  std::function<bool()> returnArmed_;
  std::function<void(const std::string&)> returnStep_;
};

}  // namespace tolvane
