// ORTHO and the commands that set a system variable by its name.
#include "base/text.h"
#include "sim/sim_cad_commands.h"
#include "sim/sim_cad_input.h"

namespace tolvane::sim {

CadTask Ortho(CadEngine& cad) {
  CadDrawing& drawing = cad.Drawing();
  for (;;) {
    // The prompt's default shows the current mode, and an empty answer leaves it unchanged.
    std::string prompt =
        std::string("直交モード [オン(ON)/オフ(OFF)] <") + (drawing.Ortho() ? "オン" : "オフ") + ">:";
    CadInput input = co_await cad.Ask(prompt);
    if (input.Empty()) co_return;
    if (IsKeyword(input, "ON") || IsKeyword(input, "OFF")) {
      // The mode is stored through the ORTHOMODE variable as "1" or "0".
      drawing.SetVar("ORTHOMODE", IsKeyword(input, "ON") ? "1" : "0");
      co_return;
    }
    cad.Message(kInvalidKeyword);
  }
}

CadTask SetVariable(CadEngine& cad, std::string name) {
  CadDrawing& drawing = cad.Drawing();
  // CLAYER takes a layer name, shown quoted; SetVar returning false means no such layer, and the
  // question is asked again.
  bool isLayer = name == "CLAYER";
  for (;;) {
    std::string value = drawing.GetVar(name);
    std::string shown = isLayer ? "\"" + value + "\"" : value;
    std::string prompt = name + " の新しい値を入力 <" + shown + ">:";
    CadInput input = co_await cad.Ask(prompt);
    std::string entered = Trim(input.text);
    // A blank or clicked answer trims to nothing and keeps the current value.
    if (entered.empty()) co_return;
    if (isLayer) {
      if (drawing.SetVar(name, entered)) co_return;
      cad.Message(LayerNotFound(entered));
      continue;
    }
    std::optional<double> number = ReadNumber(entered);
    // Other variables accept only 0 or 1, so "1.0" is stored as "1" and "2" is refused.
    if (number && (*number == 0 || *number == 1)) {
      drawing.SetVar(name, *number == 1 ? "1" : "0");
      co_return;
    }
    cad.Message("0 から 1 の範囲の整数を入力してください。");
  }
}

}  // namespace tolvane::sim
