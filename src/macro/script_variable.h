// The script variable a $GETVAR reads its system variable into.
#pragma once

#include <string>

namespace tolvane {

// The loop variable of the command's `index`-th $FOR (from 0): "A" to "Z", then "Loop27",
// "Loop28" and on, so that any number of loops have names of their own.
std::string LoopVariable(int index);

// The system variable's own name, as long as that is a plain VBScript name that means nothing
// else in the script (a loop variable included); otherwise "SysVar". A name typed by the user
// never becomes code, and a variable such as DATE never reads the script engine's own date
// instead of the CAD's.
std::string ScriptVariableFor(const std::string& systemVariable);

}  // namespace tolvane
