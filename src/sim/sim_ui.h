// Message boxes answered by the test: each box takes the next scripted answer, or a default when
// none is left (OK for a box with one button, No or Cancel otherwise). Every box is kept.
#pragma once

#include <deque>
#include <vector>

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
  const std::vector<ShownBox>& Shown() const { return shown_; }
  bool BusyPointer() const { return busy_; }

  int MessageBox(const std::string& text, const std::string& title, int style) override;
  void SetBusyPointer(bool busy) override { busy_ = busy; }

 private:
  std::deque<int> answers_;
  std::vector<ShownBox> shown_;
  bool busy_ = false;
};

}  // namespace tolvane::sim
