// The CAD's text window: a top-level window of its own, owned by the main window, listing the
// whole history and the current line. Hidden until asked for, as the CAD's is.
#pragma once

#include <cstddef>
#include <string>

#include "sim/sim_cad.h"
#include "standin/window_font.h"
#include "win32/message_window.h"

namespace tolvane::standin {

class TextWindow : public MessageWindow {
 public:
  TextWindow(HWND mainWindow, const sim::SimCad& cad);

  // Shows what the command line holds now, scrolled to its end.
  void Refresh();
  void ToggleShown();

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  const sim::SimCad& cad_;
  WindowFont font_;
  HWND text_ = nullptr;
  // What the text holds: the history's first lines, then the current line from its start on.
  size_t shownLines_ = 0;
  size_t currentStart_ = 0;
  std::wstring shownCurrent_;
};

}  // namespace tolvane::standin
