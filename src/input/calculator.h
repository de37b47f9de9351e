// The command-line calculator: arithmetic typed at the CAD's command line, evaluated by the script
// engine and put in place of the expression when Enter or Space is pressed.
#pragma once

#include <string>

#include "cadlink/prompt_state.h"
#include "platform/window_hook.h"

namespace tolvane {

struct App;

// The engine's value of the expression as text; empty on any error or without an engine.
std::string Evaluate(App& app, const std::string& expression);

// For Enter or Space with text typed at a prompt of state 1-4: true when the key was swallowed
// and the result posted in place of the expression; false lets the key through.
bool CalculatorStep(App& app, HookMessage& message, int state, const PromptState& prompt);

}  // namespace tolvane
