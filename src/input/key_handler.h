// The keyboard side of the hook callback: key clicks, surge keys by prompt state, the command box
// by key, the ".." shortcut, the calculator hand-over and typing past the input method.
#pragma once

#include "platform/window_hook.h"

namespace tolvane {

struct App;

void OnKeyMessage(App& app, HookMessage& message);

}  // namespace tolvane
