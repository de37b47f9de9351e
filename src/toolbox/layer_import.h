// Layers taken in from the CAD: its "-LAYER ?" listing read back from the command history and
// parsed into records, then placed into the palette's slots.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolbox/layer_listing.h"

namespace tolvane {

struct App;
class LayerActionsView;
class LayerPalette;

// The selection dialog "画層選択": the user keeps the records to take in; the names of the others
// are cleared. The number kept, 0 when cancelled.
class LayerSelectView {
 public:
  virtual ~LayerSelectView() = default;
  virtual int SelectLayers(std::vector<CadLayerRecord>& records) = 0;
};

class LayerImport {
 public:
  LayerImport(App& app, LayerPalette& palette, LayerActionsView& window, LayerSelectView& select)
      : app_(app), palette_(palette), window_(window), select_(select) {}

  // Lists the layers matching `pattern`; false (after its message) when it failed.
  bool ReadCadLayers(const std::string& pattern);
  const std::vector<CadLayerRecord>& Records() const { return records_; }

  // All layers from the current slot on, spilling into the following groups.
  void LayerImportAll();
  // The CAD's current layer into the current slot.
  void LayerImportCurrent();
  // The CAD's text window beside the toolbox, so the listing can be seen.
  void PlaceTextWindow();

 private:
  // The listing read into the records; the failure's detail for the message when it failed.
  std::optional<std::string> ListCadLayers(const std::string& pattern);
  // Until the CAD shows the pattern typed at its listing prompt.
  std::optional<std::string> AwaitEcho(const std::string& pattern);
  std::string ComponentFailure();
  // The selected records into the slots from (slot, group) on.
  void PlaceRecords(int slot, int group);
  // A slot of a group, not the row of group names.
  bool IsSlot(int row) const;

  App& app_;
  LayerPalette& palette_;
  LayerActionsView& window_;
  LayerSelectView& select_;
  std::vector<CadLayerRecord> records_;
};

}  // namespace tolvane
