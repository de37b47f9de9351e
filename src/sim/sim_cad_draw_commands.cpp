// LINE, CIRCLE and the dimensioning commands.
#include <cmath>

#include "base/text.h"
#include "sim/sim_cad_commands.h"
#include "sim/sim_cad_geometry.h"
#include "sim/sim_cad_input.h"
#include "sim/sim_cad_questions.h"

namespace tolvane::sim {
namespace {

constexpr char kNumberOrPointRequired[] = "数値、または 点が必要です。";

// Returns the new object's id, which DrawLine keeps so that U can take the segment back.
int AddLine(CadDrawing& drawing, CadPoint from, CadPoint to) {
  return drawing.AddShape("LINE", {from, to});
}

void AddCircle(CadDrawing& drawing, CadPoint centre, double radius) {
  // The second point lies on the circle, one radius to the right of the centre: centre (10,5) with
  // radius 3 stores (13,5).
  drawing.AddShape("CIRCLE", {centre, {centre.x + radius, centre.y}}, radius);
}

CadTask CircleByDiameter(CadEngine& cad) {
  std::optional<CadPoint> first;
  std::optional<CadPoint> second;
  co_await AskPoint(cad, "円の直径の 1 点目を指定:", first);
  // An unset point ends the command without a circle.
  if (!first) co_return;
  co_await AskPoint(cad, "円の直径の 2 点目を指定:", second);
  if (!second) co_return;
  // The centre is the midpoint and the radius is half the span: (0,0) and (4,0) give centre (2,0)
  // and radius 2.
  AddCircle(cad.Drawing(), {(first->x + second->x) / 2, (first->y + second->y) / 2},
            Distance(*first, *second) / 2);
}

CadTask CircleThroughThreePoints(CadEngine& cad) {
  static constexpr const char* kPrompts[] = {"円周上の 1 点目を指定:", "円周上の 2 点目を指定:",
                                             "円周上の 3 点目を指定:"};
  std::optional<CadPoint> points[3];
  for (int n = 0; n < 3; ++n) {
    co_await AskPoint(cad, kPrompts[n], points[n]);
    if (!points[n]) co_return;
  }
  std::optional<CadPoint> centre = CentreThrough(*points[0], *points[1], *points[2]);
  // CentreThrough gives nothing for three points on one line; the command then shows the message
  // and ends.
  if (!centre) {
    cad.Message("一直線上の 3 点では円を作成できません。");
    co_return;
  }
  AddCircle(cad.Drawing(), *centre, Distance(*centre, *points[0]));
}

// The circle's size around a known centre: a radius, or after D a diameter.
CadTask CircleAroundCentre(CadEngine& cad, CadPoint centre) {
  // After D, the keyword is no longer checked and the size read is halved into a radius, so D
  // followed by 10 gives radius 5.
  bool diameter = false;
  for (;;) {
    CadInput input =
        co_await cad.Ask(diameter ? "円の直径を指定:" : "円の半径を指定 または [直径(D)]:");
    if (input.Empty()) co_return;
    if (!diameter && IsKeyword(input, "D")) {
      diameter = true;
      continue;
    }
    // The centre is passed to ReadDistance as its base. A size that cannot be read, or that is
    // zero or below, shows the message and repeats the question.
    std::optional<double> size = ReadDistance(input, centre);
    if (size && *size > 0) {
      AddCircle(cad.Drawing(), centre, diameter ? *size / 2 : *size);
      co_return;
    }
    cad.Message(kNumberOrPointRequired);
  }
}

enum class DimensionDirection { kHorizontal, kVertical, kAligned };

// For (0,0) and (3,4): horizontal gives 3, vertical gives 4, aligned gives 5.
double Measured(DimensionDirection direction, CadPoint first, CadPoint second) {
  switch (direction) {
    case DimensionDirection::kHorizontal: return std::abs(second.x - first.x);
    case DimensionDirection::kVertical: return std::abs(second.y - first.y);
    case DimensionDirection::kAligned: break;
  }
  return Distance(first, second);
}

// The two extension line origins, given or taken from a picked line.
CadTask AskMeasuredSpan(CadEngine& cad, std::optional<CadPoint>& first,
                        std::optional<CadPoint>& second) {
  CadInput input = co_await cad.Ask("1 本目の寸法補助線の起点を指定 または <オブジェクトを選択>:");
  // An empty answer switches to picking an object. Only a LINE supplies the two origins, which are
  // its ends; any other pick asks again, and an empty answer ends with no points set.
  if (input.Empty()) {
    for (;;) {
      CadInput pick = co_await cad.Ask("寸法を記入するオブジェクトを選択:");
      if (pick.Empty()) co_return;
      std::optional<int> id = pick.click ? cad.Drawing().PickObject(*pick.click) : std::nullopt;
      const CadObject* object = id ? cad.Drawing().FindObject(*id) : nullptr;
      if (object && object->kind == "LINE") {
        first = object->points[0];
        second = object->points[1];
        co_return;
      }
      cad.Message("線分を選択してください。");
    }
  }
  // Typed input is read relative to the last point, and the first origin becomes the last point
  // before the second question.
  first = ReadPoint(input, cad.Drawing().LastPoint());
  if (!first) {
    cad.Message(kPointRequired);
    co_return;
  }
  cad.Drawing().SetLastPoint(*first);
  co_await AskPoint(cad, "2 本目の寸法補助線の起点を指定:", second);
}

// One linear dimension; the classic dimensioning mode also asks for the text.
CadTask AddLinearDimension(CadEngine& cad, DimensionDirection direction, bool askText) {
  std::optional<CadPoint> first;
  std::optional<CadPoint> second;
  std::optional<CadPoint> location;
  co_await AskMeasuredSpan(cad, first, second);
  if (!first || !second) co_return;
  co_await AskPoint(cad, "寸法線の位置を指定:", location);
  if (!location) co_return;
  if (askText) {
    // The measured value is shown as the default, but the answer is not used; the stored dimension
    // holds only the two origins and the location.
    std::string prompt = "寸法値 <" + FormatNumber(Measured(direction, *first, *second)) + ">:";
    co_await cad.Ask(prompt);
  }
  cad.Drawing().AddShape("DIMENSION", {*first, *second, *location});
}

}  // namespace

CadTask DrawLine(CadEngine& cad) {
  CadDrawing& drawing = cad.Drawing();
  std::optional<CadPoint> first;
  co_await AskPoint(cad, "1 点目を指定:", first);
  if (!first) co_return;
  CadPoint from = *first;
  // Holds the ids of this run's segments, newest last, for U; closing is offered once two segments
  // exist.
  std::vector<int> segments;
  for (;;) {
    bool canClose = segments.size() >= 2;
    CadInput input = co_await cad.Ask(canClose ? "次の点を指定 または [閉じる(C)/元に戻す(U)]:"
                                               : "次の点を指定 または [元に戻す(U)]:");
    if (input.Empty()) co_return;
    if (IsKeyword(input, "U")) {
      if (segments.empty()) {
        cad.Message("すべての線分が既に元に戻されています。");
        continue;
      }
      // The start of the newest segment becomes the current point again; it is read before
      // EraseObjects removes that object.
      from = drawing.FindObject(segments.back())->points[0];
      drawing.EraseObjects({segments.back()});
      segments.pop_back();
      drawing.SetLastPoint(from);
      continue;
    }
    if (canClose && IsKeyword(input, "C")) {
      AddLine(drawing, from, *first);
      drawing.SetLastPoint(*first);
      co_return;
    }
    std::optional<CadPoint> to = ReadPoint(input, from);
    if (!to) {
      cad.Message(kPointRequired);
      continue;
    }
    // Ortho holds picked points, not typed ones, to the axes.
    if (input.click && drawing.Ortho()) to = AlongAxis(from, *to);
    segments.push_back(AddLine(drawing, from, *to));
    from = *to;
    drawing.SetLastPoint(from);
  }
}

CadTask DrawCircle(CadEngine& cad) {
  for (;;) {
    CadInput input = co_await cad.Ask("円の中心点を指定 または [3点(3P)/2点(2P)/接、接、半(T)]:");
    if (input.Empty()) co_return;
    if (IsKeyword(input, "3P")) {
      co_await CircleThroughThreePoints(cad);
      co_return;
    }
    if (IsKeyword(input, "2P")) {
      co_await CircleByDiameter(cad);
      co_return;
    }
    if (std::optional<CadPoint> centre = ReadPoint(input, cad.Drawing().LastPoint())) {
      cad.Drawing().SetLastPoint(*centre);
      co_await CircleAroundCentre(cad, *centre);
      co_return;
    }
    // Input that is neither a keyword nor readable as a point shows the message and asks for the
    // centre again.
    cad.Message(kPointRequired);
  }
}

CadTask DimensionMode(CadEngine& cad) {
  struct SubCommand {
    const char* shortName;
    const char* longName;
    DimensionDirection direction;
  };
  static constexpr SubCommand kSubCommands[] = {
      {"HOR", "HORIZONTAL", DimensionDirection::kHorizontal},
      {"VER", "VERTICAL", DimensionDirection::kVertical},
      {"ALI", "ALIGNED", DimensionDirection::kAligned}};
  for (;;) {
    CadInput input = co_await cad.Ask("DIM:");
    // An empty answer asks again instead of ending; only EXIT or E leaves the mode.
    if (input.Empty()) continue;
    if (IsKeyword(input, "EXIT") || IsKeyword(input, "E")) co_return;
    const SubCommand* chosen = nullptr;
    for (const SubCommand& sub : kSubCommands) {
      // Each sub-command answers to either its short or its long name, for instance HOR or
      // HORIZONTAL.
      if (IsKeyword(input, sub.shortName) || IsKeyword(input, sub.longName)) chosen = &sub;
    }
    if (chosen) {
      co_await AddLinearDimension(cad, chosen->direction, true);
    } else {
      cad.Message("不明な寸法記入コマンドです。");
    }
  }
}

CadTask DimensionLinear(CadEngine& cad) {
  // The single-dimension command measures aligned and does not ask for the text.
  co_await AddLinearDimension(cad, DimensionDirection::kAligned, false);
}

}  // namespace tolvane::sim
