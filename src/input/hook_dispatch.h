// The hook callback on the CAD's thread: every keyboard and mouse message of the CAD, offered
// before the CAD sees it, with the right to swallow it (message 0) or change its wParam.
#pragma once

#include <cstdint>

#include "input/input_tracking.h"
#include "platform/window_hook.h"

namespace tolvane {

struct App;
struct Settings;

void OnHookMessage(App& app, HookMessage& message);

// The messages the handlers can use with these settings in this state (kOffer… flags of
// platform/hook_interest.h); none while a dialog keeps the dispatch quiet.
std::uint32_t HookInterest(const Settings& settings, const KeyTracking& keys,
                           const DragTracking& drag, bool dialogBusy);
// Tells the hook what to offer when that has changed. Called wherever the settings, the dialog
// state or the tracking of keys and drags change: after each offer, when settings are loaded or
// taken from the properties, when a dialog opens or closes. The hook keeps it across links.
void UpdateHookInterest(App& app);

// A drawing view: its parent's parent is the CAD's MDI client, whose parent is the CAD window.
bool IsDrawingView(App& app, WindowHandle window);

// Key and button state at this moment (not as queued). The logical buttons follow the system's
// swapped-buttons setting; the drag button is the left one, or the right one when swapped.
bool ShiftDown(App& app);
bool CtrlDown(App& app);
bool LogicalLeftDown(App& app);
bool LogicalRightDown(App& app);
bool DragButtonDown(App& app);

}  // namespace tolvane
