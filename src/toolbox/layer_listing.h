// The CAD's "-LAYER ?" listing, as read back from its text window, parsed into layer records.
#pragma once

#include <string>
#include <vector>

namespace tolvane {

struct CadLayerRecord {
  std::string Name;
  std::string Color;
  std::string Linetype;
  std::string Lineweight;  // "Default" or the width's value ("0.25", "0", "0.3")
  std::string Plot;        // "P" or "N"

  friend bool operator==(const CadLayerRecord&, const CadLayerRecord&) = default;
};

// The records of a listing text from its first double quote on (the header line before it is
// skipped). Layers of attached references (a "|" in the name) are left out, and so is a last record
// cut off before its linetype's closing quote.
std::vector<CadLayerRecord> ParseLayerListing(const std::string& listing,
                                              const std::string& acadVersion);

}  // namespace tolvane
