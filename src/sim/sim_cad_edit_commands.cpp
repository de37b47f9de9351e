// Commands that change selected objects: ERASE, ROTATE, CHPROP, and AI_MOLC, which makes a picked
// object's layer current.
#include "base/text.h"
#include "sim/sim_cad_commands.h"
#include "sim/sim_cad_geometry.h"
#include "sim/sim_cad_input.h"
#include "sim/sim_cad_questions.h"

namespace tolvane::sim {
namespace {

// Of the keywords this prompt offers, ChangeProperties acts only on LA; any other answer gets
// kInvalidKeyword and the prompt is asked again.
constexpr char kPropertyPrompt[] =
    "変更するプロパティを入力 [色(C)/画層(LA)/線種(LT)/線種尺度(S)/線の太さ(LW)/厚さ(T)/印刷スタイル(PL)]:";

// A plain number is taken as degrees. Otherwise a clicked or typed point gives the angle from base
// towards it, so base (0,0) and point 0,10 give 90. The result is nothing when neither reads.
std::optional<double> ReadAngle(const CadInput& input, CadPoint base) {
  if (std::optional<double> number = ReadNumber(input.text)) return number;
  if (std::optional<CadPoint> point = ReadPoint(input, base)) return AngleTowards(base, *point);
  return std::nullopt;
}

// An angle where Enter means the default of 0.
CadTask AskAngle(CadEngine& cad, const char* prompt, CadPoint base, double& angle) {
  // An unreadable answer prints a message and asks again; only Enter or a readable angle ends the
  // loop.
  for (;;) {
    CadInput input = co_await cad.Ask(prompt);
    if (input.Empty()) {
      angle = 0;
      co_return;
    }
    if (std::optional<double> read = ReadAngle(input, base)) {
      angle = *read;
      co_return;
    }
    cad.Message("角度、または 点が必要です。");
  }
}

// The layer the objects share, as the layer question shows it.
std::string SharedLayer(CadDrawing& drawing, const std::vector<int>& ids) {
  // Layer names are compared without regard to case, and ids without an object are skipped. The
  // result is empty when no object was found, and otherwise shows the first object's spelling.
  std::string shared;
  for (int id : ids) {
    const CadObject* object = drawing.FindObject(id);
    if (!object) continue;
    if (!shared.empty() && UCase(shared) != UCase(object->layer)) return "*様々*";
    shared = object->layer;
  }
  return shared;
}

// Asks until an existing layer is named (the objects move onto it) or Enter keeps them where they
// are.
CadTask MoveToLayer(CadEngine& cad, const std::vector<int>& ids) {
  CadDrawing& drawing = cad.Drawing();
  for (;;) {
    // The prompt is rebuilt on each pass because it shows the objects' present layer.
    std::string prompt = "新しい画層名を入力 <" + SharedLayer(drawing, ids) + ">:";
    CadInput input = co_await cad.Ask(prompt);
    if (input.Empty()) co_return;
    const CadLayer* layer = drawing.FindLayer(Trim(input.text));
    if (!layer) {
      cad.Message(LayerNotFound(Trim(input.text)));
      continue;
    }
    for (int id : ids) {
      // The objects take the table's spelling of the layer, not the typed one.
      if (CadObject* object = drawing.FindObject(id)) object->layer = layer->name;
    }
    co_return;
  }
}

}  // namespace

CadTask Erase(CadEngine& cad) {
  std::vector<int> selected;
  co_await SelectObjects(cad, selected, true);
  cad.Drawing().EraseObjects(selected);
}

CadTask UndoLast(CadEngine& cad) {
  // AddObject appends, so the last id in drawing order belongs to the most recently added object
  // still present.
  std::vector<int> objects = cad.Drawing().AllObjectIds();
  if (objects.empty()) {
    cad.Message("元に戻す操作はありません。");
    co_return;
  }
  cad.Drawing().EraseObjects({objects.back()});
  co_return;
}

CadTask Rotate(CadEngine& cad) {
  CadDrawing& drawing = cad.Drawing();
  std::vector<int> selected;
  co_await SelectObjects(cad, selected, true);
  if (selected.empty()) co_return;
  std::optional<CadPoint> base;
  co_await AskPoint(cad, "基点を指定:", base);
  if (!base) co_return;
  bool copy = false;
  double angle = 0;
  for (;;) {
    CadInput input = co_await cad.Ask("回転角度を入力 または [コピー(C)/参照(R)] <0>:");
    // C only switches copying on and asks again, so it can come before an angle.
    if (IsKeyword(input, "C")) {
      copy = true;
      cad.Message("選択したオブジェクトのコピーを回転します。");
      continue;
    }
    if (IsKeyword(input, "R")) {
      double reference = 0;
      double wanted = 0;
      co_await AskAngle(cad, "参照角度を指定 <0>:", *base, reference);
      co_await AskAngle(cad, "新しい角度を指定 <0>:", *base, wanted);
      // R rotates by the difference between the two answers: a reference of 30 and a new angle of
      // 90 turn the objects by 60 degrees.
      angle = wanted - reference;
      break;
    }
    if (input.Empty()) break;
    if (std::optional<double> read = ReadAngle(input, *base)) {
      angle = *read;
      break;
    }
    cad.Message("角度、または 点が必要です。");
  }
  for (int id : selected) {
    CadObject* found = drawing.FindObject(id);
    if (!found) continue;
    // AddObject takes its copy by value and may grow objects_, so the copy is found again by its
    // new id. The copy keeps the original's layer because that layer is not empty.
    CadObject& object = copy ? *drawing.FindObject(drawing.AddObject(*found)) : *found;
    for (CadPoint& point : object.points) point = RotateAbout(point, *base, angle);
  }
}

CadTask ChangeProperties(CadEngine& cad) {
  std::vector<int> selected;
  co_await SelectObjects(cad, selected, true);
  if (selected.empty()) co_return;
  for (;;) {
    CadInput input = co_await cad.Ask(kPropertyPrompt);
    if (input.Empty()) co_return;
    if (IsKeyword(input, "LA")) {
      co_await MoveToLayer(cad, selected);
    } else {
      cad.Message(kInvalidKeyword);
    }
  }
}

CadTask MakeObjectLayerCurrent(CadEngine& cad) {
  CadDrawing& drawing = cad.Drawing();
  std::optional<int> picked;
  // With PICKFIRST on, the first pre-selected object is used without asking, and the pre-selection
  // is cleared.
  if (drawing.PickFirst() && !drawing.PreSelection().empty()) {
    picked = drawing.PreSelection().front();
    drawing.SetPreSelection({});
  }
  while (!picked) {
    CadInput input = co_await cad.Ask("現在の画層にするオブジェクトを選択:");
    if (input.Empty()) co_return;
    // Typed text never counts as a pick; only a click within the pick tolerance of an object does.
    picked = input.click ? drawing.PickObject(*input.click) : std::nullopt;
    if (!picked) cad.Message("オブジェクトが選択されていません。");
  }
  std::string layer = drawing.FindObject(*picked)->layer;
  // The state is remembered before the change, so that LAYERP returns to the previous current
  // layer.
  drawing.RememberLayerState();
  drawing.SetCurrentLayer(layer);
  cad.Message(layer + " が現在の画層になりました。");
}

}  // namespace tolvane::sim
