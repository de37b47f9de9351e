/*
 * Passes the simulated CAD's interface through to one CadEngine. Command-line state and keyboard
 * or posted input go to the engine; layers, variables, objects, selections and the view go to the
 * drawing the engine holds. Each call reads or changes that shared engine at once, so what earlier
 * calls did (a command launched, a pre-selection taken) shows in the answers of later ones.
 */
#include "sim/sim_cad.h"

#include "base/text.h"
#include "sim/sim_cad_commands.h"
#include "sim/sim_cad_engine.h"

namespace tolvane::sim {

SimCad::SimCad() : engine_(std::make_shared<CadEngine>()) {}

CadRelease SimCad::Release() const { return engine_->Release(); }
void SimCad::SetRelease(CadRelease release) { engine_->SetRelease(release); }

const std::string& SimCad::Prompt() const { return engine_->Prompt(); }
const std::string& SimCad::Typed() const { return engine_->Typed(); }
// With prompt "ｺﾏﾝﾄﾞ:" and typed "LINE" this gives "ｺﾏﾝﾄﾞ: LINE"; with nothing typed, the trailing
// blank stays.
std::string SimCad::Line() const { return Prompt() + " " + Typed(); }
bool SimCad::Idle() const { return engine_->Idle(); }
const std::string& SimCad::RunningCommand() const { return engine_->RunningCommand(); }
const std::vector<std::string>& SimCad::History() const { return engine_->History(); }

void SimCad::Type(const std::string& characters) { engine_->Type(characters); }
void SimCad::Backspace() { engine_->Backspace(); }
void SimCad::Enter() { engine_->Enter(); }
void SimCad::Space() { engine_->Enter(); }
void SimCad::Escape() { engine_->Escape(); }
void SimCad::Post(const std::string& text) { engine_->Post(text); }
void SimCad::Click(CadPoint point) { engine_->Click(point); }

const std::vector<CadLayer>& SimCad::Layers() const { return engine_->Drawing().Layers(); }
const CadLayer* SimCad::FindLayer(const std::string& name) const {
  return engine_->Drawing().FindLayer(name);
}
void SimCad::AddLayer(CadLayer layer) { engine_->Drawing().AddLayer(std::move(layer)); }
const std::string& SimCad::CurrentLayer() const { return engine_->Drawing().CurrentLayer(); }

void SimCad::SetCurrentLayer(const std::string& name, const std::optional<CadLayer>& properties) {
  CadDrawing& drawing = engine_->Drawing();
  // This is called before the layer may be added and made current, so what it records is the state
  // from before this call changed anything.
  drawing.RememberLayerState();
  if (!drawing.FindLayer(name)) {
    // The given properties are used, or CadLayer's defaults when none are given; the name always
    // comes from `name`, whatever name the properties carry.
    CadLayer layer = properties.value_or(CadLayer{});
    layer.name = name;
    drawing.AddLayer(std::move(layer));
  }
  drawing.SetCurrentLayer(name);
}

std::string SimCad::GetVar(const std::string& name) const { return engine_->GetVar(name); }

void SimCad::SetVar(const std::string& name, const std::string& value) {
  // Only the check uses the key built with UCase; the drawing still receives the name exactly as
  // given.
  std::string key = UCase(name);
  // These follow the command line and cannot be set.
  if (key == "CMDNAMES" || key == "CMDACTIVE") return;
  engine_->Drawing().SetVar(name, value);
}

int SimCad::AddObject(CadObject object) { return engine_->Drawing().AddObject(std::move(object)); }
const std::vector<CadObject>& SimCad::Objects() const { return engine_->Drawing().Objects(); }
const CadObject* SimCad::FindObject(int id) const { return engine_->Drawing().FindObject(id); }
const std::vector<int>& SimCad::PreSelection() const { return engine_->Drawing().PreSelection(); }
void SimCad::PreSelect(const std::vector<int>& ids) { engine_->Drawing().SetPreSelection(ids); }

int SimCad::SelectByLayer(const std::string& layer) {
  CadDrawing& drawing = engine_->Drawing();
  std::vector<int> ids;
  for (const CadObject& object : drawing.Objects()) {
    // Both names go through UCase before the comparison. The pre-selection is replaced even when
    // nothing matches, which leaves it empty and returns 0.
    if (UCase(object.layer) == UCase(layer)) ids.push_back(object.id);
  }
  drawing.SetPreSelection(ids);
  return static_cast<int>(ids.size());
}

int SimCad::TakePreSelection() {
  CadDrawing& drawing = engine_->Drawing();
  // This is a copy, taken before the pre-selection is cleared; the reference that PreSelection
  // returns would show the emptied list after the next line.
  std::vector<int> taken = drawing.PreSelection();
  drawing.SetPreSelection({});
  drawing.SetPreviousSelection(taken);
  return static_cast<int>(taken.size());
}

void SimCad::StartLayerSelection(const std::string& layer) {
  // FilterSelection takes the layer by value, so the coroutine keeps its own copy after this call
  // returns.
  engine_->Launch("SELECT", FilterSelection(*engine_, layer));
}

CadPoint SimCad::ViewMin() const { return engine_->Drawing().View().min; }
CadPoint SimCad::ViewMax() const { return engine_->Drawing().View().max; }

}  // namespace tolvane::sim
