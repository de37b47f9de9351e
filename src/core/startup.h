// Start-up and shutdown of the program.
#pragma once

namespace tolvane {

struct App;
class CommandBoxView;

// Runs the start-up steps in their order. False when the program must end at once: another
// instance runs, or the remote-control component is missing or too old (after its message).
bool Startup(App& app, CommandBoxView& commandBox);

// Unloads the main window: the CAD link cleared, the search stopped, the hook off, the tray icon
// removed and every other window unloaded; the program then ends.
void UnloadMainWindow(App& app);

}  // namespace tolvane
