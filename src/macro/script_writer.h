// Translation of a command that mixes text with $-functions into a VBScript file that drives its
// own instance of the component step by step, and the hand-over of that file to the shell.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "macro/macro_parser.h"

namespace tolvane {

struct App;

// The generated script in the temporary folder; the next translation overwrites it.
inline constexpr char kEmbeddedScriptName[] = "Embbeded.vbs";

// The script's lines in order, without line ends. Nothing when an argument fails validation or
// the $CASE lists differ in length; the message has then been shown through `show` (the $CASE
// one under `title`, the program's title). `commonFolder` prefixes the files of $OPEN.
std::optional<std::vector<std::string>> TranslateToScript(const ParsedMacro& parsed,
                                                          const std::string& commonFolder,
                                                          const MacroMessage& show,
                                                          const std::string& title);

// Translates, writes the script whole and opens it: run by the Script Host, or opened for editing
// when `edit` is set. Nothing is run when the translation fails or the file cannot be written.
void RunEmbeddedScript(App& app, const ParsedMacro& parsed, bool edit, const MacroMessage& show);

}  // namespace tolvane
