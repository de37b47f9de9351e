// Message boxes in Unicode, so Japanese text shows whatever the ANSI code page; the busy pointer.
#pragma once

#include "platform/ui.h"

namespace tolvane {

class WinUi : public Ui {
 public:
  int MessageBox(const std::string& text, const std::string& title, int style) override;
  void SetBusyPointer(bool busy) override;
};

}  // namespace tolvane
