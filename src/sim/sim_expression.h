// Arithmetic as the script language evaluates it, far enough for the calculator: numbers,
// + - * / \ Mod ^, parentheses, unary signs, comparisons giving True or False, and names the
// language does not define giving Empty (empty text). Anything else is an error.
#pragma once

#include <string>

namespace tolvane::sim {

// The value as the language prints it ("30", "2.5", "-10", "True"); throws ScriptError.
std::string EvaluateExpression(const std::string& expression);

}  // namespace tolvane::sim
