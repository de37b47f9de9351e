// The mouse side of the hook callback: explicit ortho, drag gestures with the drag button held,
// the zoom window by drag, mouse shakes, and the popup chord.
#pragma once

#include "platform/window_hook.h"

namespace tolvane {

struct App;

void OnMouseMessage(App& app, HookMessage& message);

}  // namespace tolvane
