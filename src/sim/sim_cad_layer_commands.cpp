// -LAYER with its options, and LAYERP.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "base/text.h"
#include "sim/sim_cad_colour.h"
#include "sim/sim_cad_commands.h"
#include "sim/sim_cad_input.h"
#include "sim/sim_cad_layer_listing.h"
#include "sim/sim_cad_wildcard.h"

namespace tolvane::sim {
namespace {

// Of these keywords, only those in LayerOptions' option table lead anywhere; the rest get
// kInvalidKeyword.
constexpr char kLayerOptionPrompt[] =
    "ｵﾌﾟｼｮﾝを入力 [?/作成(M)/設定(S)/新規作成(N)/オン(ON)/オフ(OFF)/色(C)/線種(L)/線の太さ(LW)/"
    "印刷(P)/フリーズ(F)/フリーズ解除(T)/ロック(LO)/ロック解除(U)/状態(A)]:";
// The widths a lineweight is rounded to, in millimetres.
constexpr double kLineweights[] = {0.00, 0.05, 0.09, 0.13, 0.15, 0.18, 0.20, 0.25,
                                   0.30, 0.35, 0.40, 0.50, 0.53, 0.60, 0.70, 0.80,
                                   0.90, 1.00, 1.06, 1.20, 1.40, 1.58, 2.00, 2.11};

using LayerChange = std::function<void(CadLayer&)>;

bool IsValidLayerName(const std::string& name) {
  // A valid name is non-empty, at most 255 long as Len counts, and free of every listed character.
  static const std::string kForbidden = "<>/\\\":;?*|,=`";
  return !name.empty() && Len(name) <= 255 &&
         std::none_of(name.begin(), name.end(),
                      [](char c) { return kForbidden.find(c) != std::string::npos; });
}

// "Default" for the default width, else the width rounded to the nearest one the CAD knows.
std::optional<std::string> ReadLineweight(const std::string& text) {
  std::string wanted = UCase(Trim(text));
  if (wanted == "DEFAULT" || wanted == "既定値" || wanted == "既定") return "Default";
  std::optional<double> width = ReadNumber(wanted);
  // Widths outside 0 to 2.11, ends included, are refused, as is text that is not a number.
  if (!width || *width < 0 || *width > 2.11) return std::nullopt;
  // Picks the closest known width, the earlier one on a tie, and prints it with two decimals: 0.27
  // becomes "0.25".
  double nearest = *std::min_element(std::begin(kLineweights), std::end(kLineweights),
                                     [&](double a, double b) {
                                       return std::abs(a - *width) < std::abs(b - *width);
                                     });
  char printed[16];
  std::snprintf(printed, sizeof printed, "%.2f", nearest);
  return printed;
}

// The names of the layers the patterns match; a pattern that matches none is reported.
std::vector<std::string> MatchOrReport(CadEngine& cad, const std::string& patterns) {
  // Each pattern is matched on its own so that one matching nothing can be reported. Names are
  // gathered without duplicates, in the order first matched.
  std::vector<std::string> names;
  for (const std::string& pattern : SplitPatterns(patterns)) {
    std::vector<CadLayer*> matches = cad.Drawing().MatchLayers(pattern);
    if (matches.empty()) cad.Message(LayerNotFound(pattern));
    for (const CadLayer* layer : matches) {
      if (std::find(names.begin(), names.end(), layer->name) == names.end()) {
        names.push_back(layer->name);
      }
    }
  }
  return names;
}

void ChangeLayers(CadDrawing& drawing, const std::vector<std::string>& names,
                  const LayerChange& change) {
  // With nothing to change no state is remembered, so LAYERP gets no empty step.
  if (names.empty()) return;
  drawing.RememberLayerState();
  for (const std::string& name : names) {
    // Each layer is looked up again by name, and the change applies to the table entry.
    if (CadLayer* layer = drawing.FindLayer(name)) change(*layer);
  }
}

// The layers a setting goes to; Enter means the current layer.
CadTask ChangeNamedLayers(CadEngine& cad, const char* question, const LayerChange& change) {
  CadDrawing& drawing = cad.Drawing();
  std::string prompt = question + (" <" + drawing.CurrentLayer() + ">:");
  CadInput input = co_await cad.Ask(prompt);
  // Enter, or blanks only, means the current layer.
  std::string patterns = Trim(input.text).empty() ? drawing.CurrentLayer() : input.text;
  ChangeLayers(drawing, MatchOrReport(cad, patterns), change);
}

CadTask ListLayers(CadEngine& cad) {
  CadInput input = co_await cad.Ask("一覧表示する画層名を入力 <*>:");
  // Enter lists every layer.
  std::string patterns = Trim(input.text).empty() ? "*" : input.text;
  for (std::string& line : LayerListing(cad.Drawing(), patterns)) cad.Message(std::move(line));
}

CadTask MakeLayer(CadEngine& cad) {
  CadDrawing& drawing = cad.Drawing();
  std::string prompt = "新しい現在の画層名を入力 <" + drawing.CurrentLayer() + ">:";
  CadInput input = co_await cad.Ask(prompt);
  std::string name = Trim(input.text);
  // Enter keeps the current layer and changes nothing.
  if (name.empty()) co_return;
  if (!IsValidLayerName(name)) {
    cad.Message("\"" + name + "\" は無効な画層名です。");
    co_return;
  }
  // The state is remembered before the layer is added and made current, so LAYERP restores the old
  // current layer while the new layer stays in the table.
  drawing.RememberLayerState();
  // AddLayer would reset an existing layer's properties, so it is called only for a missing name.
  if (!drawing.FindLayer(name)) drawing.AddLayer(CadDrawing::NewLayer(name));
  drawing.SetCurrentLayer(name);
}

CadTask SetLayer(CadEngine& cad) {
  CadDrawing& drawing = cad.Drawing();
  std::string prompt = "現在の画層に設定する画層名を入力 <" + drawing.CurrentLayer() + ">:";
  CadInput input = co_await cad.Ask(prompt);
  std::string name = Trim(input.text);
  if (name.empty()) co_return;
  if (!drawing.FindLayer(name)) {
    cad.Message(LayerNotFound(name));
    co_return;
  }
  drawing.RememberLayerState();
  drawing.SetCurrentLayer(name);
}

CadTask NewLayers(CadEngine& cad) {
  CadDrawing& drawing = cad.Drawing();
  CadInput input = co_await cad.Ask("新しい画層の名前を入力:");
  // Several names may be given with commas; invalid ones are reported and existing ones are
  // silently left alone.
  for (const std::string& name : SplitNames(input.text)) {
    if (!IsValidLayerName(name)) {
      cad.Message("\"" + name + "\" は無効な画層名です。");
    } else if (!drawing.FindLayer(name)) {
      drawing.AddLayer(CadDrawing::NewLayer(name));
    }
  }
}

CadTask SwitchOn(CadEngine& cad) {
  CadInput input = co_await cad.Ask("オンにする画層名を入力:");
  ChangeLayers(cad.Drawing(), MatchOrReport(cad, input.text), [](CadLayer& layer) { layer.on = true; });
}

CadTask SwitchOff(CadEngine& cad) {
  CadDrawing& drawing = cad.Drawing();
  CadInput input = co_await cad.Ask("オフにする画層名を入力:");
  std::vector<std::string> names = MatchOrReport(cad, input.text);
  std::string current = drawing.CurrentLayer();
  // The current layer is switched off only after a Y or YES; Enter, N or NO drop it from the list,
  // and any other answer asks again.
  if (std::find(names.begin(), names.end(), current) != names.end()) {
    for (;;) {
      CadInput answer = co_await cad.Ask("本当に現在の画層をオフにしますか? <N>:");
      if (IsKeyword(answer, "Y") || IsKeyword(answer, "YES")) break;
      if (answer.Empty() || IsKeyword(answer, "N") || IsKeyword(answer, "NO")) {
        std::erase(names, current);
        break;
      }
      cad.Message("Y または N で答えてください。");
    }
  }
  ChangeLayers(drawing, names, [](CadLayer& layer) { layer.on = false; });
}

CadTask ColourLayers(CadEngine& cad) {
  for (;;) {
    CadInput input = co_await cad.Ask("色を入力 (番号 または 名前):");
    if (input.Empty()) co_return;
    if (std::optional<int> colour = ReadColour(input.text)) {
      // The colour is captured by value, so the change still holds it when the layer prompt is
      // answered.
      LayerChange change = [colour = *colour](CadLayer& layer) { layer.colour = colour; };
      co_await ChangeNamedLayers(cad, "色を付ける画層名を入力", change);
      co_return;
    }
    cad.Message("色は 1 から 255 の番号、または色の名前で入力してください。");
  }
}

CadTask LinetypeLayers(CadEngine& cad) {
  CadInput input = co_await cad.Ask("線種名を入力 <Continuous>:");
  // Enter gives the Continuous linetype.
  std::string linetype = Trim(input.text).empty() ? "Continuous" : Trim(input.text);
  LayerChange change = [linetype](CadLayer& layer) { layer.linetype = linetype; };
  co_await ChangeNamedLayers(cad, "線種を設定する画層名を入力", change);
}

CadTask LineweightLayers(CadEngine& cad) {
  for (;;) {
    CadInput input = co_await cad.Ask("線の太さを入力:");
    if (input.Empty()) co_return;
    if (std::optional<std::string> lineweight = ReadLineweight(input.text)) {
      LayerChange change = [lineweight = *lineweight](CadLayer& layer) {
        layer.lineweight = lineweight;
      };
      co_await ChangeNamedLayers(cad, "線の太さを設定する画層名を入力", change);
      co_return;
    }
    cad.Message("線の太さは 0 から 2.11 mm の範囲、または 既定値 で入力してください。");
  }
}

CadTask PlotLayers(CadEngine& cad) {
  for (;;) {
    CadInput input = co_await cad.Ask("印刷設定を入力 [印刷する(P)/印刷しない(N)] <印刷する>:");
    // Enter counts as P, so the layers are set to plot.
    bool plot = input.Empty() || IsKeyword(input, "P");
    if (plot || IsKeyword(input, "N")) {
      LayerChange change = [plot](CadLayer& layer) { layer.plot = plot; };
      co_await ChangeNamedLayers(cad, "印刷設定を変更する画層名を入力", change);
      co_return;
    }
    cad.Message(kInvalidKeyword);
  }
}

}  // namespace

// Each chosen option runs as a nested task awaited to its end, after which the option prompt comes
// back until Enter ends -LAYER.
CadTask LayerOptions(CadEngine& cad) {
  struct Option {
    const char* keyword;
    CadTask (*run)(CadEngine&);
  };
  // IsKeyword needs an exact match, so "LW" is not taken for "L".
  static constexpr Option kOptions[] = {
      {"?", ListLayers},      {"M", MakeLayer},     {"S", SetLayer},
      {"N", NewLayers},       {"ON", SwitchOn},     {"OFF", SwitchOff},
      {"C", ColourLayers},    {"L", LinetypeLayers}, {"LW", LineweightLayers},
      {"P", PlotLayers}};
  for (;;) {
    CadInput input = co_await cad.Ask(kLayerOptionPrompt);
    if (input.Empty()) co_return;
    auto chosen = std::find_if(std::begin(kOptions), std::end(kOptions),
                               [&](const Option& option) { return IsKeyword(input, option.keyword); });
    if (chosen == std::end(kOptions)) {
      cad.Message(kInvalidKeyword);
      continue;
    }
    co_await chosen->run(cad);
  }
}

CadTask LayerPrevious(CadEngine& cad) {
  // Pops the newest remembered layer state and reports whether there was one.
  cad.Message(cad.Drawing().RestoreLayerState() ? "画層を復元しました。" : "前の画層はありません。");
  co_return;
}

}  // namespace tolvane::sim
