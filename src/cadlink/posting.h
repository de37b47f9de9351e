// The one-shot timers that carry an action out of a hook callback, so that nothing is sent to the
// CAD while it waits for the callback to return: posting commands and typed characters, waiting
// after an option letter, and starting a zoom window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/hook_interest.h"
#include "platform/types.h"
#include "platform/window_hook.h"

namespace tolvane {

struct App;

// What the posting timer carries out, in the order it was asked for.
struct PendingPost {
  enum class Kind { Command, Text, Key };
  Kind kind = Kind::Command;
  std::string text;         // the command string, or characters to type as they stand
  HookMessage key;          // a key held back behind earlier posts
  std::uint32_t offer = 0;  // the hook offer that asked for it; 0 outside the hook callback
};

// What a drag hands to the zoom start: the view and the press position (the message's lParam);
// and whether the zoom window started waits for its second corner, given by the drag's release.
struct ZoomHandOver {
  WindowHandle ZoomView = 0;
  std::intptr_t dragDownLParam = 0;
  bool ZoomPending = false;
};

void CreatePostingTimers(App& app);

// Runs `command` 1 ms from now, after everything posted before it; a command posted straight
// after another one, before the timer fires, replaces it.
void PostCommand(App& app, const std::string& command);
// Types `characters` 1 ms from now, after everything posted before them, as the text they are:
// never read as a command string.
void PostText(App& app, const std::string& characters);
// Swallows the key and hands it to the CAD once everything posted before it has gone, marked so
// that the hook lets it pass then.
void HoldBackKey(App& app, HookMessage& message);
bool PostsPending(const App& app);
// The characters waiting to be typed when nothing else waits: what the CAD's line is about to
// get. Nothing when a command or a key waits too, since the line it meets is not known then.
std::optional<std::string> PendingText(const App& app);
// Drops whatever hook offer `offer` asked the timers for.
void WithdrawPosts(App& app, std::uint32_t offer);

// Types `characters` at the CAD's command line at once, as they stand: each in a post of its own,
// so that the component's notation ("^C", "^M", a leading "'") never forms between them.
void TypeText(App& app, const std::string& characters);

// Watches the option letter just let through: moving the mouse replaces it by PendingCommand.
void StartOptionWait(App& app);
// Starts a transparent zoom window whose first corner is the drag's press position.
void StartZoomWindow(App& app, WindowHandle view, std::intptr_t dragDownLParam);

}  // namespace tolvane
