// What a line of a generated VBScript must be to compile and to carry its text unchanged through
// the script's file, which is stored in CP932.
#pragma once

#include <string_view>

namespace tolvane::fuzz {

// Every literal closed on its line, and no control character (a tab aside) or character CP932
// lacks inside one. A comment (from "'" outside a literal) is not examined.
bool HasWellFormedLiterals(std::string_view line);

// The same, and nothing of the line outside its literals breaks it either: the whole line is
// text CP932 holds, without control characters.
bool IsWellFormedScriptLine(std::string_view line);

}  // namespace tolvane::fuzz
