// Which release of the CAD the stand-in stands for: "/release older" or "/release current" on its
// command line, else the variable TOLVANE_STANDIN_RELEASE ("older" or "current"), so that a
// stand-in started by Tolvane (a batch run) follows the one it replaces; else the older one.
#pragma once

#include <string>
#include <vector>

#include "sim/sim_cad.h"

namespace tolvane::standin {

inline constexpr wchar_t kReleaseSwitch[] = L"/release";
inline constexpr wchar_t kReleaseVariable[] = L"TOLVANE_STANDIN_RELEASE";

// `environment`: the variable's value, null when it is not set. A word that names no release
// counts as not given.
sim::CadRelease ChosenRelease(const std::vector<std::wstring>& arguments,
                              const wchar_t* environment);

// "older" or "current", as the switch and the variable take it.
const wchar_t* ReleaseWord(sim::CadRelease release);

}  // namespace tolvane::standin
