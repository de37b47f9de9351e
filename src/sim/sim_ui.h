// Message boxes and popup menus answered by the test.
// A box takes the next scripted answer, or a default when none is left (OK for a box with one
// button, No or Cancel otherwise). A popped-up menu takes the next scripted choice; it is
// dismissed when none is left, or when the scripted tool is not one the user could pick there
// (not on that menu or its sub-menus, disabled, or opening a sub-menu). Every box and every
// popped band (with the pointer's place) is kept.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "platform/types.h"
#include "platform/ui.h"

namespace tolvane::sim {

struct ShownBox {
  std::string text;
  std::string title;
  int style = 0;
};

class SimUi : public Ui {
 public:
  void ScriptAnswer(int answer) { answers_.push_back(answer); }
  // What the user does elsewhere while the next box is open (the mouse over another window).
  void WhileNextBoxShows(std::function<void()> activity) { whileShown_ = std::move(activity); }
  const std::vector<ShownBox>& Shown() const { return shown_; }
  bool BusyPointer() const { return busy_; }
  // How many times the hourglass came up.
  int BusySpells() const { return busySpells_; }

  // The first tool of that name in `band`.
  void ScriptMenuChoice(std::string band, std::string toolName);
  void ScriptMenuChoiceAt(std::string band, std::size_t toolIndex);
  void ScriptMenuDismissal() { choices_.emplace_back(std::nullopt); }
  const std::vector<std::string>& PoppedBands() const { return popped_; }
  // Where each band popped up: at the mouse pointer, which `pointer` tells.
  void SetPointer(std::function<Point()> pointer) { pointer_ = std::move(pointer); }
  const std::vector<Point>& PoppedAt() const { return poppedAt_; }

  int MessageBox(const std::string& text, const std::string& title, int style) override;
  void SetBusyPointer(bool busy) override {
    if (busy && !busy_) ++busySpells_;
    busy_ = busy;
  }
  std::optional<MenuChoice> PopUpMenu(const MenuBar& bar, const std::string& band) override;

 private:
  struct ScriptedChoice {
    std::string band;
    std::variant<std::string, std::size_t> tool;
  };

  std::deque<int> answers_;
  std::function<void()> whileShown_;
  std::vector<ShownBox> shown_;
  bool busy_ = false;
  int busySpells_ = 0;
  std::deque<std::optional<ScriptedChoice>> choices_;
  std::vector<std::string> popped_;
  std::function<Point()> pointer_;
  std::vector<Point> poppedAt_;
};

}  // namespace tolvane::sim
