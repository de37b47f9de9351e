#include "standin/standin_windows.h"

#include "standin/drawing_frame.h"
#include "standin/request_channel.h"
#include "standin/standin_names.h"

namespace tolvane::standin {

CadWindows::CadWindows(sim::SimCad& cad, int showCommand)
    : cad_(cad),
      commandLine_(main_.Handle(), cad),
      drawingFrame_(CreateDrawingFrame(main_.MdiClient(), kDrawingName)),
      view_(drawingFrame_, cad,
            {[this] { Refresh(); }, [this](wchar_t unit) { arrivals_.CharacterTaken(unit); },
             [this] { textWindow_.ToggleShown(); }}),
      textWindow_(main_.Handle(), cad),
      server_(cad, *this) {
  FitViewToFrame(drawingFrame_);
  // Set again now the drawing is maximised: the frame's default then writes "… - [drawing]".
  SetWindowTextW(main_.Handle(), kProductName);
  main_.PlaceCommandLine(commandLine_.Handle(), commandLine_.PreferredHeight());
  main_.SetFocusTarget(view_.Handle());
  // The caller's show command decides how the window first appears, and only then is the view
  // given the keyboard focus.
  ShowWindow(main_.Handle(), showCommand);
  UpdateWindow(main_.Handle());
  SetFocus(view_.Handle());
  Refresh();
  // Last, so that a request answered means the CAD is up with its view in focus.
  main_.OnRequest([this](WPARAM replyWindow, const COPYDATASTRUCT& request) {
    LRESULT result = ServeRequest(server_, main_.Handle(), replyWindow, request);
    // Refreshed whatever the outcome, since even a refused request may have come after other
    // changes.
    Refresh();
    return result;
  });
}

std::uintptr_t CadWindows::TextWindow() const {
  return reinterpret_cast<std::uintptr_t>(textWindow_.Handle());
}

void CadWindows::Activate() {
  // A minimised window is restored first, since bringing it forward would otherwise leave it an
  // icon.
  if (IsIconic(main_.Handle())) ShowWindow(main_.Handle(), SW_RESTORE);
  SetForegroundWindow(main_.Handle());
  BringWindowToTop(main_.Handle());
  SetFocus(view_.Handle());
}

void CadWindows::Minimise() { ShowWindow(main_.Handle(), SW_MINIMIZE); }
void CadWindows::Restore() { ShowWindow(main_.Handle(), SW_RESTORE); }
void CadWindows::Maximise() { ShowWindow(main_.Handle(), SW_MAXIMIZE); }

// With both parameters zero, the MDI client activates the child after the active one.
void CadWindows::NextDrawing() { SendMessageW(main_.MdiClient(), WM_MDINEXT, 0, 0); }

void CadWindows::Refresh() {
  // The arrival report sees the prompt now shown before the windows repaint.
  arrivals_.LineShown(cad_.Prompt());
  InvalidateRect(view_.Handle(), nullptr, FALSE);
  InvalidateRect(commandLine_.Handle(), nullptr, FALSE);
  textWindow_.Refresh();
}

}  // namespace tolvane::standin
