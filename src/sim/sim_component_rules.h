// What the remote-control component makes of the CAD's state, kept apart from the simulated
// component so that the stand-in CAD of the Windows tests answers exactly as it does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/remote_body.h"
#include "sim/sim_cad.h"

namespace tolvane::sim {

// A listing read back from the history between two markers ("A|B"): the lines after the last
// one containing A, up to the first one after it containing B. Element 0 is those lines joined
// with CR LF, each line follows. Nothing when the markers are not a pair or A is not there.
std::optional<std::vector<std::string>> HistoryListing(const std::vector<std::string>& history,
                                                       const std::string& markers);

// The layer a current-layer request creates from the properties as the caller wrote them.
CadLayer LayerOf(const std::string& name, const LayerProperties& properties);

}  // namespace tolvane::sim
