#include "sim/sim_ui.h"

namespace tolvane::sim {

int SimUi::MessageBox(const std::string& text, const std::string& title, int style) {
  shown_.push_back({text, title, style});
  if (!answers_.empty()) {
    int answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  switch (style & 0x0F) {
    case mb::kOkOnly: return mb::kOk;
    case mb::kYesNo: return mb::kNo;
    default: return mb::kCancel;
  }
}

}  // namespace tolvane::sim
