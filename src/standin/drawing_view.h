// The drawing view: the window a user draws in. It takes keyboard and mouse input from the
// thread's message queue, as the CAD's view does (so a window hook on the thread sees every
// message first), hands it to the simulated CAD and paints the drawing.
#pragma once

#include <functional>

#include "sim/sim_cad.h"
#include "standin/view_mapping.h"
#include "win32/message_window.h"

namespace tolvane::standin {

class DrawingView : public MessageWindow {
 public:
  struct Events {
    std::function<void()> changed;  // after every input the CAD took
    std::function<void(wchar_t)> characterTaken;  // as each character arrives
    std::function<void()> toggleTextWindow;
  };

  DrawingView(HWND drawingFrame, sim::SimCad& cad, Events events);

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void TakeCharacter(wchar_t unit);
  ViewMapping Mapping() const;
  void Paint();

  sim::SimCad& cad_;
  Events events_;
  // The first half of a character beyond the basic plane, until its second half arrives.
  wchar_t highSurrogate_ = 0;
};

}  // namespace tolvane::standin
