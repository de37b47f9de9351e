// A registered file that moved to a new name (a cut screen-menu line pasted elsewhere) is still
// run by the commands that named it: the surge keys, the short commands and the popup entries
// that start with "\" + the old name are rewritten to the new one and stored again.
#pragma once

#include <string>

namespace tolvane {

struct App;

void RewriteFileReferences(App& app, const std::string& oldName, const std::string& newName);

}  // namespace tolvane
