// The script variable a $GETVAR reads its system variable into.
#pragma once

#include <string>

namespace tolvane {

// The system variable's own name, as long as that is a plain VBScript name that means nothing
// else in the script; otherwise "SysVar". A name typed by the user never becomes code, and a
// variable such as DATE never reads the script engine's own date instead of the CAD's.
std::string ScriptVariableFor(const std::string& systemVariable);

}  // namespace tolvane
