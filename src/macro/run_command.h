// The one entry point that carries out a command string: posted to the CAD, a registered file or
// web page opened, a built-in $CALL performed, a $OPEN file opened, or a script generated.
#pragma once

#include <string>

namespace tolvane {

struct App;

// True when the command handed work to another application's window (a registered document, a
// $OPEN document, a web page): callers then leave the focus where it went. False otherwise,
// errors included. `edit` opens a generated script for editing instead of running it.
bool RunCommand(App& app, std::string command, bool edit);

}  // namespace tolvane
