#include "toolbox/layer_listing.h"

#include <charconv>
#include <string_view>

#include "base/number.h"
#include "base/text.h"

namespace tolvane {

// The listing is cut at ASCII delimiters only (quotes, blanks, "-P", "|"), and UTF-8 never puts an
// ASCII byte inside a multi-byte character, so a byte search finds exactly what a character search
// finds. The parse therefore walks byte offsets: counting characters from the start at every search
// would grow with the square of the listing, and drawings list thousands of layers.
namespace {

using Offset = std::string_view::size_type;
constexpr Offset kNone = std::string_view::npos;

// A number as the listing's values are re-printed: "7", "0.25", "0" for "0.00", "0.3" for "0.30".
// As printf's "%.15g" prints it, without printf's cost for every record.
std::string NumberText(double value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value,
                                         std::chars_format::general, 15).ptr);
}

Offset SkipBlanks(std::string_view text, Offset offset) {
  while (offset < text.size() && text[offset] == ' ') ++offset;
  return offset;
}

// The text between `from` and `to`, or the rest of the text when `to` is kNone.
std::string_view Between(std::string_view text, Offset from, Offset to) {
  return text.substr(from, to == kNone ? kNone : to - from);
}

// The state words before the colour vary in number ("オフ  フリーズ  ロック", "-P" or neither), so
// the colour is the first blank-separated word of the state segment that begins with a digit.
std::string ColourOf(std::string_view state) {
  for (Offset start = 0; start < state.size();) {
    Offset end = state.find(' ', start);
    std::string_view word = Between(state, start, end);
    if (!word.empty() && word.front() >= '0' && word.front() <= '9') return NumberText(Val(word));
    if (end == kNone) break;
    start = end + 1;
  }
  return NumberText(0);
}

std::string LineweightOf(std::string_view weight) {
  bool isDefault = UCase(weight.substr(0, 7)) == "DEFAULT" || weight.starts_with("既定値");
  return isDefault ? "Default" : NumberText(Val(weight));
}

}  // namespace

std::vector<CadLayerRecord> ParseLayerListing(const std::string& listing,
                                              const std::string& acadVersion) {
  const std::string_view text = listing;
  // Releases from 2004 on name the reference a dependent layer comes from in one more quoted field.
  const bool listsReference = acadVersion >= "2004";
  std::vector<CadLayerRecord> records;
  for (Offset j = text.find('"'); j != kNone;) {
    Offset nameEnd = text.find('"', j + 1);
    if (nameEnd == kNone) break;
    Offset stateStart = SkipBlanks(text, nameEnd + 1);
    Offset linetypeStart = text.find('"', stateStart);
    if (linetypeStart == kNone) break;
    Offset linetypeEnd = text.find('"', linetypeStart + 1);
    if (linetypeEnd == kNone) break;
    Offset weightStart = SkipBlanks(text, linetypeEnd + 1);
    Offset next = text.find('"', weightStart);
    std::string_view name = Between(text, j + 1, nameEnd);
    std::string_view state = Between(text, stateStart, linetypeStart);
    std::string_view weight = Between(text, weightStart, next);
    if (next != kNone && listsReference && weight.find("従属") != kNone) {
      Offset referenceEnd = text.find('"', next + 1);
      next = referenceEnd == kNone ? kNone : text.find('"', referenceEnd + 1);
    }
    // A layer of an attached reference ("|" in its name) is not the drawing's own.
    if (name.find('|') == kNone) {
      records.push_back({.Name = std::string(name),
                         .Color = ColourOf(state),
                         .Linetype = std::string(Between(text, linetypeStart + 1, linetypeEnd)),
                         .Lineweight = LineweightOf(weight),
                         .Plot = state.find("-P") != kNone ? "P" : "N"});
    }
    j = next;
  }
  return records;
}

}  // namespace tolvane
