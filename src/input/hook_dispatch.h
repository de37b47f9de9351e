// The hook callback on the CAD's thread: every keyboard and mouse message of the CAD, offered
// before the CAD sees it, with the right to swallow it (message 0) or change its wParam.
#pragma once

#include "platform/window_hook.h"

namespace tolvane {

struct App;

void OnHookMessage(App& app, HookMessage& message);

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
