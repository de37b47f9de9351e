// ZOOM and PAN: the view's window in drawing units.
#include "base/text.h"
#include "sim/sim_cad_commands.h"
#include "sim/sim_cad_input.h"
#include "sim/sim_cad_questions.h"

namespace tolvane::sim {
namespace {

// This is the prompt ZOOM opens with; its keywords are the letters Zoom tests below.
constexpr char kZoomPrompt[] =
    "ウィンドウの隅を指定、倍率を入力 (nX または nXP)、または "
    "[全体(A)/中心(C)/ダイナミック(D)/範囲(E)/前画面(P)/倍率(S)/窓(W)/オブジェクト(O)] <リアルタイム>:";

double Width(CadBox box) { return box.max.x - box.min.x; }
double Height(CadBox box) { return box.max.y - box.min.y; }
CadPoint Centre(CadBox box) { return {(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2}; }

// Builds a box of the given size centred on centre; width and height are full extents, not half
// extents.
CadBox AroundCentre(CadPoint centre, double width, double height) {
  return {{centre.x - width / 2, centre.y - height / 2}, {centre.x + width / 2, centre.y + height / 2}};
}

// "2" scales the limits, "2X" (or "2XP") the view as it is; the view keeps its centre.
std::optional<CadBox> ScaledView(const std::string& text, CadBox view) {
  // "XP" ends in "P", not "X", so both suffixes must be tested, and the strip length depends on
  // which one matched. Example: with a 100 x 50 view, "2X" gives a 50 x 25 box around the view's
  // centre, while "2" halves the limits' size instead.
  std::string factor = UCase(Trim(text));
  bool relative = Right(factor, 2) == "XP" || Right(factor, 1) == "X";
  if (relative) factor = Left(factor, Len(factor) - (Right(factor, 2) == "XP" ? 2 : 1));
  std::optional<double> scale = ReadNumber(factor);
  // A missing, zero or negative factor is refused, which also keeps the division by the factor
  // away from zero.
  if (!scale || *scale <= 0) return std::nullopt;
  CadBox base = relative ? view : kDrawingLimits;
  return AroundCentre(Centre(view), Width(base) / *scale, Height(base) / *scale);
}

// first is already set when Zoom read a corner from its own answer; Enter at either corner ends
// the command without changing the view.
CadTask ZoomWindow(CadEngine& cad, std::optional<CadPoint> first) {
  std::optional<CadPoint> second;
  if (!first) co_await AskPoint(cad, "1 点目のコーナーを指定:", first);
  if (!first) co_return;
  co_await AskPoint(cad, "もう一方のコーナーを指定:", second);
  if (second) cad.Drawing().SetView({*first, *second});
}

CadTask ZoomCentre(CadEngine& cad) {
  CadDrawing& drawing = cad.Drawing();
  std::optional<CadPoint> centre;
  co_await AskPoint(cad, "中心点を指定:", centre);
  if (!centre) co_return;
  CadBox view = drawing.View();
  for (;;) {
    std::string prompt = "倍率または高さを入力 <" + FormatNumber(Height(view)) + ">:";
    CadInput input = co_await cad.Ask(prompt);
    if (input.Empty()) {
      // Enter keeps the view's size and only moves it to the new centre.
      drawing.SetView(AroundCentre(*centre, Width(view), Height(view)));
      co_return;
    }
    // A plain number is a height and is tested before ScaledView, so "2" here means a height of 2,
    // not limits scaled by 2. The width keeps the view's proportions: a 100 x 50 view with height
    // 10 becomes 20 x 10.
    if (std::optional<double> height = ReadNumber(input.text); height && *height > 0) {
      drawing.SetView(AroundCentre(*centre, Width(view) * *height / Height(view), *height));
      co_return;
    }
    if (std::optional<CadBox> scaled = ScaledView(input.text, view)) {
      // Only the size of the scaled box is used; it is recentred on the chosen point.
      drawing.SetView(AroundCentre(*centre, Width(*scaled), Height(*scaled)));
      co_return;
    }
    cad.Message("数値、または 点が必要です。");
  }
}

CadTask ZoomScale(CadEngine& cad) {
  for (;;) {
    CadInput input = co_await cad.Ask("倍率を入力 (nX または nXP):");
    if (input.Empty()) co_return;
    if (std::optional<CadBox> scaled = ScaledView(input.text, cad.Drawing().View())) {
      cad.Drawing().SetView(*scaled);
      co_return;
    }
    cad.Message("倍率が必要です。");
  }
}

CadTask ZoomObjects(CadEngine& cad) {
  std::vector<int> selected;
  // This selection may take the pre-selection; the view stays as it is when the selected objects
  // have no extents.
  co_await SelectObjects(cad, selected, true);
  if (std::optional<CadBox> extents = cad.Drawing().Extents(selected)) cad.Drawing().SetView(*extents);
}

}  // namespace

CadTask Zoom(CadEngine& cad) {
  CadDrawing& drawing = cad.Drawing();
  for (;;) {
    CadInput input = co_await cad.Ask(kZoomPrompt);
    // Enter would start the real-time zoom, which ends at once here.
    if (input.Empty()) co_return;
    // The extents of all objects are computed once, before the branch, for the A and E answers.
    std::optional<CadBox> extents = drawing.Extents(drawing.AllObjectIds());
    if (IsKeyword(input, "W")) {
      co_await ZoomWindow(cad, std::nullopt);
    } else if (std::optional<CadPoint> corner = ReadPoint(input, drawing.LastPoint())) {
      co_await ZoomWindow(cad, corner);
    } else if (IsKeyword(input, "A")) {
      // ALL shows the limits, grown when needed to take in every object.
      drawing.SetView(extents ? Enclose(kDrawingLimits, *extents) : kDrawingLimits);
    } else if (IsKeyword(input, "E")) {
      if (extents) drawing.SetView(*extents);
    } else if (IsKeyword(input, "P")) {
      if (!drawing.RestorePreviousView()) cad.Message("前の画面はありません。");
    } else if (IsKeyword(input, "C")) {
      co_await ZoomCentre(cad);
    } else if (IsKeyword(input, "S")) {
      co_await ZoomScale(cad);
    } else if (IsKeyword(input, "O")) {
      co_await ZoomObjects(cad);
    } else if (std::optional<CadBox> scaled = ScaledView(input.text, drawing.View())) {
      drawing.SetView(*scaled);
    } else {
      cad.Message(kInvalidKeyword);
      // Only an unrecognised answer asks again; every other branch ends the command at the
      // co_return below.
      continue;
    }
    co_return;
  }
}

CadTask Pan(CadEngine& cad) {
  std::optional<CadPoint> base;
  std::optional<CadPoint> second;
  co_await AskPoint(cad, "基点または移動量を指定:", base);
  if (!base) co_return;
  co_await AskPoint(cad, "2 点目を指定:", second);
  // Enter at the second point takes the first as the displacement.
  CadPoint shift = second ? CadPoint{second->x - base->x, second->y - base->y} : *base;
  CadBox view = cad.Drawing().View();
  // The shift is subtracted from the view box so that the drawing follows the pointer: base (0,0)
  // and second point (10,5) move the view by (-10,-5).
  cad.Drawing().SetView({{view.min.x - shift.x, view.min.y - shift.y},
                         {view.max.x - shift.x, view.max.y - shift.y}});
}

}  // namespace tolvane::sim
