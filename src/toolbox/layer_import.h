// Layers taken in from the CAD: its "-LAYER ?" listing read back from the command history and
// parsed into records, then placed into the palette's slots.
#pragma once

#include <string>
#include <vector>

namespace tolvane {

struct App;
class LayerActionsView;
class LayerPalette;

struct CadLayerRecord {
  std::string Name;
  std::string Color;
  std::string Linetype;
  std::string Lineweight;  // "Default" or the width's value ("0.25", "0", "0.3")
  std::string Plot;        // "P" or "N"
};

// The records of a listing text that starts at its first double quote. Layers of attached
// references (a "|" in the name) are left out.
std::vector<CadLayerRecord> ParseLayerListing(const std::string& listing,
                                              const std::string& acadVersion);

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
  void ImportAll();
  // The CAD's current layer into the current slot.
  void ImportCurrent();
  // The CAD's text window beside the toolbox, so the listing can be seen.
  void PlaceTextWindow();

 private:
  void ShowFailure(const std::string& detail);
  void ComponentFailed();
  void PlaceRecords();

  App& app_;
  LayerPalette& palette_;
  LayerActionsView& window_;
  LayerSelectView& select_;
  std::vector<CadLayerRecord> records_;
};

}  // namespace tolvane
