// A one-line question: a prompt, a text box holding the default, OK and キャンセル.
#pragma once

#include <optional>
#include <string>

#include "win32/modal_dialog.h"

namespace tolvane {

class InputBoxWindow : public ModalDialog {
 public:
  InputBoxWindow(const std::string& prompt, const std::string& title, const std::string& initial);

  // The text as typed, or nothing when cancelled.
  std::optional<std::string> Ask(HWND owner);

 private:
  void OnCommand(int id, int notification) override;

  HWND text_ = nullptr;
  std::string answer_;
};

}  // namespace tolvane
