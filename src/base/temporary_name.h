// The names of the temporary files a whole-file write makes beside its target before renaming:
// "<target name>.tv<8 hex digits>.tmp". Only names of exactly this form are ever removed as the
// leftovers of an interrupted write, so no file of the user's is taken for one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tolvane {

// The temporary name for `targetName` (a file name without folder) and a number that makes it
// unique among the writers of the moment.
std::string TemporaryNameFor(std::string_view targetName, std::uint32_t unique);
// The pattern that lists the candidates for `targetName`'s temporary files.
std::string TemporaryPatternFor(std::string_view targetName);
// True when `name` is one of the temporary names of `targetName`, letter case aside.
bool IsTemporaryNameFor(std::string_view targetName, std::string_view name);

}  // namespace tolvane
