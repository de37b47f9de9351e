// The command-line area along the bottom of the CAD's main window: the last lines of the history
// and, last, the current line (the prompt, a blank and what has been typed).
#pragma once

#include "sim/sim_cad.h"
#include "standin/window_font.h"
#include "win32/message_window.h"

namespace tolvane::standin {

class CommandLineArea : public MessageWindow {
 public:
  CommandLineArea(HWND mainWindow, const sim::SimCad& cad);

  // Tall enough for its lines in the font it uses.
  int PreferredHeight() const;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint();

  const sim::SimCad& cad_;
  WindowFont font_;
};

}  // namespace tolvane::standin
