// The layer listing parser on any text. The input's first line is the CAD's version, the rest the
// listing as read back from the CAD's text window.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "toolbox/layer_listing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t lineEnd = input.find('\n');
  std::string version(input.substr(0, lineEnd));
  std::string listing(lineEnd == std::string_view::npos ? "" : input.substr(lineEnd + 1));
  for (const tolvane::CadLayerRecord& record : tolvane::ParseLayerListing(listing, version)) {
    // What the import relies on: no reference layer, and a plot flag it can store.
    if (record.Name.find('|') != std::string::npos) __builtin_trap();
    if (record.Plot != "P" && record.Plot != "N") __builtin_trap();
  }
  return 0;
}
