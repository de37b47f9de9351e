// What the simulated CAD's drawing holds: layers and the current layer (with the states LAYERP
// goes back to), system variables, objects, the pre-selection and the previous selection set, and
// the view.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "sim/sim_cad.h"
#include "sim/sim_cad_geometry.h"

namespace tolvane::sim {

// The drawing's limits: the first view, what ZOOM A shows at least and plain zoom factors scale.
inline constexpr CadBox kDrawingLimits{{0, 0}, {1000, 1000}};

class CadDrawing {
 public:
  CadDrawing();

  // A layer of that name with the properties a new layer gets.
  static CadLayer NewLayer(const std::string& name);
  const std::vector<CadLayer>& Layers() const { return layers_; }
  CadLayer* FindLayer(const std::string& name);
  const CadLayer* FindLayer(const std::string& name) const;
  // Adds the layer, or gives an existing one of that name these properties.
  CadLayer& AddLayer(CadLayer layer);
  const std::string& CurrentLayer() const { return currentLayer_; }
  void SetCurrentLayer(const std::string& name);  // the layer must exist
  // Layers whose names match the list of wildcard patterns (sim_cad_wildcard.h), in table order.
  std::vector<CadLayer*> MatchLayers(const std::string& patterns);
  // Keeps the layer settings as they are now, for LAYERP.
  void RememberLayerState();
  // Goes back to the last remembered settings; false when nothing is remembered.
  bool RestoreLayerState();

  // System variables kept by the drawing; CLAYER follows the current layer.
  std::string GetVar(const std::string& name) const;
  // A variable not known yet is added; false when CLAYER names a missing layer.
  bool SetVar(const std::string& name, const std::string& value);
  bool PickFirst() const { return GetVar("PICKFIRST") == "1"; }
  bool Ortho() const { return GetVar("ORTHOMODE") == "1"; }

  int AddObject(CadObject object);
  // A new object of the kind on the current layer.
  int AddShape(std::string kind, std::vector<CadPoint> points, double radius = 0);
  const std::vector<CadObject>& Objects() const { return objects_; }
  CadObject* FindObject(int id);
  // The object drawn nearest to the point within the pick tolerance.
  std::optional<int> PickObject(CadPoint point) const;
  void EraseObjects(const std::vector<int>& ids);
  std::optional<CadBox> Extents(const std::vector<int>& ids) const;
  std::vector<int> AllObjectIds() const;

  const std::vector<int>& PreSelection() const { return preSelection_; }
  void SetPreSelection(std::vector<int> ids);
  const std::vector<int>& PreviousSelection() const { return previousSelection_; }
  void SetPreviousSelection(std::vector<int> ids) { previousSelection_ = std::move(ids); }

  CadBox View() const { return view_; }
  void SetView(CadBox view);  // the view left behind is kept for ZOOM P
  bool RestorePreviousView();

  CadPoint LastPoint() const { return lastPoint_; }
  void SetLastPoint(CadPoint point) { lastPoint_ = point; }

 private:
  struct LayerState {
    std::vector<CadLayer> layers;
    std::string current;
  };

  std::vector<CadLayer> layers_;
  // The place of each layer in layers_ by its upper-case name: drawings hold thousands of layers,
  // and layers are never taken out nor renamed.
  std::unordered_map<std::string, size_t> layerIndex_;
  std::string currentLayer_;
  std::vector<LayerState> layerStates_;
  std::map<std::string, std::string> variables_;
  std::vector<CadObject> objects_;
  int nextObjectId_ = 1;
  std::vector<int> preSelection_;
  std::vector<int> previousSelection_;
  CadBox view_;
  std::vector<CadBox> previousViews_;
  CadPoint lastPoint_;
};

}  // namespace tolvane::sim
