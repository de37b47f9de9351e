// standin_cad.exe: the simulated CAD in real windows, so that Tolvane can be run and tested end
// to end where no CAD is installed. Not part of the product.
#include <exception>

#include "sim/sim_cad.h"
#include "standin/standin_windows.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  try {
    tolvane::sim::SimCad cad;
    tolvane::standin::CadWindows windows(cad, showCommand);
    // Translated, so a key down becomes the character the drawing view takes.
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    return 0;
  } catch (const std::exception&) {
    return 1;  // a window could not be made
  }
}
