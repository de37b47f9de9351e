/*
 * Keeps a drawing's layer table, system variables, objects, selections and view history. Layers
 * live in one vector with an index from upper-case name to position, so lookups, AddLayer and
 * MatchLayers all hand back entries of that vector and keep the table's own spelling of each name.
 * Actions that change layers call RememberLayerState first, which pushes a full copy that
 * RestoreLayerState later pops. SetView likewise pushes the old view for RestorePreviousView.
 * Objects get ids from a rising counter, and erasing objects also drops their ids from both
 * selection lists.
 */
#include "sim/sim_cad_drawing.h"

#include <algorithm>

#include "base/text.h"
#include "sim/sim_cad_wildcard.h"

namespace tolvane::sim {
namespace {

// How near a click must come to an object to pick it, in drawing units.
constexpr double kPickTolerance = 5;

}  // namespace

// The view starts at the drawing limits. Layer 0 goes through AddLayer so that it gets an index
// entry, and the current layer is read back from the table's own entry.
CadDrawing::CadDrawing() : view_(kDrawingLimits) {
  AddLayer(NewLayer("0"));
  currentLayer_ = layers_.front().name;
  variables_ = {{"PICKFIRST", "1"}, {"ORTHOMODE", "0"}};
}

// Only the name is set; every other property keeps CadLayer's default.
CadLayer CadDrawing::NewLayer(const std::string& name) {
  CadLayer layer;
  layer.name = name;
  return layer;
}

// The lookup ignores case: the name is upper-cased to match the keys of layerIndex_, so "walls"
// finds a layer stored as "Walls".
CadLayer* CadDrawing::FindLayer(const std::string& name) {
  auto found = layerIndex_.find(UCase(name));
  return found == layerIndex_.end() ? nullptr : &layers_[found->second];
}

const CadLayer* CadDrawing::FindLayer(const std::string& name) const {
  auto found = layerIndex_.find(UCase(name));
  return found == layerIndex_.end() ? nullptr : &layers_[found->second];
}

CadLayer& CadDrawing::AddLayer(CadLayer layer) {
  // An existing layer keeps its own spelling of the name, so the stored name and its index key
  // stay in step: adding "WALLS" over "Walls" replaces the properties but leaves the name "Walls".
  if (CadLayer* existing = FindLayer(layer.name)) {
    layer.name = existing->name;
    return *existing = std::move(layer);
  }
  // The index entry is the position the layer is about to take at the end of layers_.
  layerIndex_.emplace(UCase(layer.name), layers_.size());
  return layers_.emplace_back(std::move(layer));
}

void CadDrawing::SetCurrentLayer(const std::string& name) {
  // The current layer takes the table's spelling of the name; an unknown name leaves it unchanged.
  if (const CadLayer* layer = FindLayer(name)) currentLayer_ = layer->name;
}

std::vector<CadLayer*> CadDrawing::MatchLayers(const std::string& patterns) {
  // The whole pattern list goes to a single CadWildcard, and the returned pointers point into
  // layers_.
  CadWildcard wildcard(patterns);
  std::vector<CadLayer*> matches;
  for (CadLayer& layer : layers_) {
    if (wildcard.Matches(layer.name)) matches.push_back(&layer);
  }
  return matches;
}

// Copies every layer as well as the current name, so a later restore can undo any change of
// settings.
void CadDrawing::RememberLayerState() { layerStates_.push_back({layers_, currentLayer_}); }

// Returns false and changes nothing when no state is remembered; otherwise it pops the newest
// state, so restores run in the reverse order of remembering.
bool CadDrawing::RestoreLayerState() {
  if (layerStates_.empty()) return false;
  LayerState state = std::move(layerStates_.back());
  layerStates_.pop_back();
  // Layers made since stay; the ones that existed get their settings back.
  for (const CadLayer& before : state.layers) {
    if (CadLayer* layer = FindLayer(before.name)) *layer = before;
  }
  SetCurrentLayer(state.current);
  return true;
}

// CLAYER is never stored in variables_ and is answered from currentLayer_; an unknown name gives
// an empty string.
std::string CadDrawing::GetVar(const std::string& name) const {
  std::string key = UCase(name);
  if (key == "CLAYER") return currentLayer_;
  auto found = variables_.find(key);
  return found == variables_.end() ? "" : found->second;
}

bool CadDrawing::SetVar(const std::string& name, const std::string& value) {
  std::string key = UCase(name);
  if (key == "CLAYER") {
    // A missing layer refuses the change; otherwise the old state is remembered first, so that
    // LAYERP can undo it.
    if (!FindLayer(value)) return false;
    RememberLayerState();
    SetCurrentLayer(value);
    return true;
  }
  // Any other name is stored under its upper-case key and created if new; the value is not
  // checked.
  variables_[key] = value;
  return true;
}

int CadDrawing::AddObject(CadObject object) {
  // Ids come from a counter that only goes up, so an erased object's id is not handed out again.
  object.id = nextObjectId_++;
  // An object that names no layer goes on the current one.
  if (object.layer.empty()) object.layer = currentLayer_;
  objects_.push_back(std::move(object));
  return objects_.back().id;
}

int CadDrawing::AddShape(std::string kind, std::vector<CadPoint> points, double radius) {
  CadObject object;
  object.kind = std::move(kind);
  object.points = std::move(points);
  object.radius = radius;
  return AddObject(std::move(object));
}

CadObject* CadDrawing::FindObject(int id) {
  auto found = std::find_if(objects_.begin(), objects_.end(),
                            [&](const CadObject& object) { return object.id == id; });
  return found == objects_.end() ? nullptr : &*found;
}

std::optional<int> CadDrawing::PickObject(CadPoint point) const {
  std::optional<int> nearest;
  // Starting the best distance at the tolerance means only objects within 5 units can be picked.
  // Because the test is <=, a tie goes to the later object in objects_: of two lines that are both
  // 3 units away, the one added last wins.
  double nearestDistance = kPickTolerance;
  for (const CadObject& object : objects_) {
    double distance = DistanceToObject(object, point);
    if (distance <= nearestDistance) {
      nearest = object.id;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void CadDrawing::EraseObjects(const std::vector<int>& ids) {
  // Erased ids are also removed from both selection lists, so those lists never name an object
  // that is gone.
  auto erased = [&](int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
  std::erase_if(objects_, [&](const CadObject& object) { return erased(object.id); });
  std::erase_if(preSelection_, erased);
  std::erase_if(previousSelection_, erased);
}

std::optional<CadBox> CadDrawing::Extents(const std::vector<int>& ids) const {
  std::optional<CadBox> extents;
  for (const CadObject& object : objects_) {
    // Objects without points are skipped, because BoundsOf needs a first point for anything that
    // is not a circle.
    if (object.points.empty() || std::find(ids.begin(), ids.end(), object.id) == ids.end()) {
      continue;
    }
    CadBox box = BoundsOf(object);
    // The first box found starts the extents. When no listed object has points, nullopt is
    // returned.
    extents = extents ? Enclose(*extents, box) : box;
  }
  return extents;
}

std::vector<int> CadDrawing::AllObjectIds() const {
  std::vector<int> ids;
  for (const CadObject& object : objects_) ids.push_back(object.id);
  return ids;
}

void CadDrawing::SetPreSelection(std::vector<int> ids) {
  // Ids of objects that no longer exist are dropped.
  std::erase_if(ids, [&](int id) { return !FindObject(id); });
  preSelection_ = std::move(ids);
}

void CadDrawing::SetView(CadBox view) {
  // The current view is pushed before it changes, so that ZOOM P can go back to it.
  previousViews_.push_back(view_);
  // The corners are reordered so that min holds the smaller coordinates: {(10,20),(0,5)} becomes
  // {(0,5),(10,20)}.
  view_ = {{std::min(view.min.x, view.max.x), std::min(view.min.y, view.max.y)},
           {std::max(view.min.x, view.max.x), std::max(view.min.y, view.max.y)}};
}

bool CadDrawing::RestorePreviousView() {
  // Views come back newest first; the result is false when none are kept.
  if (previousViews_.empty()) return false;
  view_ = previousViews_.back();
  previousViews_.pop_back();
  return true;
}

}  // namespace tolvane::sim
