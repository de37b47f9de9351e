// Following the CAD: the search until the component reports a CAD window, the link to it, the
// check that it is still there, the unlink, and handing the keyboard focus back to it.
#pragma once

namespace tolvane {

struct App;

// The search tick (timSearchAcad) and the alive tick (timDestroyAcad).
void SearchTick(App& app);
void AliveTick(App& app);
// Unlinks from the CAD window that went away; ends the program or searches again.
void DestroyAcad(App& app);
// Unlinks from the CAD and searches again, whatever the settings say about ending with the CAD:
// the program lets go of a CAD that is still running (a batch that needs every CAD closed).
void DetachCad(App& app);

// Gives the focus back to the CAD, with the component's command time-out at 500 ms meanwhile.
void ActivateCad(App& app);
// Closes the command box and returns to the CAD; each step ignores its own failure.
void HideAndActivate(App& app);

}  // namespace tolvane
