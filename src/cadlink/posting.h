// The one-shot timers that carry an action out of a hook callback, so that nothing is sent to the
// CAD while it waits for the callback to return: posting a command, waiting after an option letter,
// and starting a zoom window.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace tolvane {

struct App;

// What a drag hands to the zoom start: the view and the press position (the message's lParam).
struct ZoomHandOver {
  WindowHandle view = 0;
  std::intptr_t dragDownLParam = 0;
  bool pending = false;
};

void CreatePostingTimers(App& app);

// Runs `command` 1 ms from now; a second post before then replaces the first.
void PostCommand(App& app, const std::string& command);
// Watches the option letter just let through: moving the mouse replaces it by PendingCommand.
void StartOptionWait(App& app);
// Starts a transparent zoom window whose first corner is the drag's press position.
void StartZoomWindow(App& app, WindowHandle view, std::intptr_t dragDownLParam);

}  // namespace tolvane
