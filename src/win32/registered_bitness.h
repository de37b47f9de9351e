// Which bitness a COM class is registered for. An in-process component loads only into a program
// of its own bitness, and the registry keeps the classes of 32-bit programs in a view of their own.
#pragma once

#include <optional>
#include <string>

namespace tolvane {

// The other bitness than this program's (32 or 64), when the ProgID's class is registered with an
// in-process server for that bitness and not for this one's.
std::optional<int> RegisteredForOtherBitnessOnly(const std::string& progId);

}  // namespace tolvane
