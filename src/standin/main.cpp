// standin_cad.exe: the simulated CAD in real windows, so that Tolvane can be run and tested end
// to end where no CAD is installed. Not part of the product.
#include <cstdlib>
#include <exception>
#include <fstream>

#include "sim/sim_cad.h"
#include "standin/release_choice.h"
#include "standin/standin_windows.h"
#include "standin/starting_drawing.h"
#include "standin/startup_script.h"

namespace {

std::vector<std::wstring> Arguments() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!arguments) return {};
  std::vector<std::wstring> list(arguments, arguments + count);
  LocalFree(arguments);
  return list;
}

// The command line's history written to the file TOLVANE_STANDIN_TRANSCRIPT names, when it names
// one: what a test reads of a stand-in that has ended.
void WriteTranscriptIfAsked(const tolvane::sim::SimCad& cad) {
  const wchar_t* path = _wgetenv(L"TOLVANE_STANDIN_TRANSCRIPT");
  if (!path || !*path) return;
  std::ofstream file(path, std::ios::binary);
  for (const std::string& line : cad.History()) file << line << '\n';
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  try {
    std::vector<std::wstring> arguments = Arguments();
    tolvane::sim::SimCad cad;
    for (const auto& layer : tolvane::standin::StartingLayers()) cad.AddLayer(layer);
    cad.SetRelease(tolvane::standin::ChosenRelease(
        arguments, _wgetenv(tolvane::standin::kReleaseVariable)));
    tolvane::standin::CadWindows windows(cad, showCommand);
    if (auto path = tolvane::standin::StartupScriptPath(arguments)) {
      auto lines = tolvane::standin::ReadStartupScript(*path);
      bool goOn = !lines || tolvane::standin::RunStartupScript(cad, *lines);
      windows.Refresh();
      if (!goOn) {
        WriteTranscriptIfAsked(cad);
        return 0;
      }
    }
    // Translated, so a key down becomes the character the drawing view takes.
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    WriteTranscriptIfAsked(cad);
    return 0;
  } catch (const std::exception&) {
    return 1;  // a window could not be made
  }
}
