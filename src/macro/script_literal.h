// Text copied into a generated VBScript. The script is stored in CP932 and a literal ends at its
// line, so a line break, another control character or one that CP932 lacks cannot stand inside a
// literal: such a character closes the literal and is joined to it as vbCr, vbLf, Chr(code) or
// ChrW(code).
// A double quote is doubled. No text can then end a literal early, split the script or arrive
// changed.
#pragma once

#include <string>
#include <string_view>

namespace tolvane {

// The text as a VBScript string expression: "abc", or "a" & vbLf & "b".
std::string ScriptString(std::string_view text);

// The text for a place inside a literal that is already open ("C:\$FP" of a batch script): the
// same escapes, closing and reopening that literal around each joined character.
std::string InsideScriptLiteral(std::string_view text);

}  // namespace tolvane
