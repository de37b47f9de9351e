// How each release of the CAD prints the prompts of the simulated CAD's commands. The commands
// ask in the older releases' words; a current release prints its katakana full-width and words a
// few prompts anew.
#pragma once

#include <string>
#include <string_view>

#include "sim/sim_cad.h"

namespace tolvane::sim {

// "ｺﾏﾝﾄﾞ:" or "コマンド:".
std::string IdlePromptOf(CadRelease release);

// A prompt as the release prints it, from the words a command asks with.
std::string PromptAsPrinted(CadRelease release, std::string_view written);

}  // namespace tolvane::sim
