// The stand-in CAD's windows over one simulated CAD: the main window with the MDI client, the
// maximised drawing with its view (view → drawing → MDI client → main window, as the CAD's
// drawing views sit), the command-line area and the text window; and the request server on the
// main window. Everything is redrawn after each input and each request, and arrivals are reported
// to an observer when one is named.
#pragma once

#include "sim/sim_cad.h"
#include "standin/arrival_report.h"
#include "standin/cad_main_window.h"
#include "standin/command_line_area.h"
#include "standin/drawing_view.h"
#include "standin/standin_server.h"
#include "standin/text_window.h"

namespace tolvane::standin {

class CadWindows : private CadWindowControl {
 public:
  CadWindows(sim::SimCad& cad, int showCommand);

  // Redraws what shows the CAD, after input that came from elsewhere than its windows.
  void Refresh();

 private:
  std::uintptr_t TextWindow() const override;
  void Activate() override;
  void Minimise() override;
  void Restore() override;
  void Maximise() override;
  void NextDrawing() override;

  const sim::SimCad& cad_;
  ArrivalReport arrivals_;
  CadMainWindow main_;
  CommandLineArea commandLine_;
  HWND drawingFrame_;
  DrawingView view_;
  standin::TextWindow textWindow_;
  RequestServer server_;
};

}  // namespace tolvane::standin
