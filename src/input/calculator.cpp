/*
 * Turns arithmetic typed at a CAD prompt into its value. Text that could be arithmetic goes to the
 * app's script engine. When that yields a new, non-boolean value, the expression is replaced by
 * posting one backspace per typed character, then the value.
 */
#include "input/calculator.h"

#include "base/text.h"
#include "cadlink/posting.h"
#include "core/app.h"

namespace tolvane {
namespace {

constexpr int kPointState = 3;

// "-5*2" is arithmetic; "-LAYER" and a lone "-" are the CAD's own.
bool MayBeArithmetic(const std::string& typed) {
  if (Left(typed, 1) != "-") return true;
  std::string second = Mid(typed, 2, 1);
  return second == "(" || (second.size() == 1 && second[0] >= '0' && second[0] <= '9');
}

}  // namespace

std::string Evaluate(App& app, const std::string& expression) {
  if (!app.ScriptEngine) return {};
  try {
    return app.ScriptEngine->Eval(expression);
  } catch (const ScriptError&) {
    return {};
  }
}

bool CalculatorStep(App& app, HookMessage& message, int state, const PromptState& prompt) {
  const std::string& typed = prompt.typed;
  if (!MayBeArithmetic(typed)) return false;
  std::string result = Evaluate(app, typed);
  // Errors, booleans, and text that evaluates to itself, such as a plain "12", let the key
  // through.
  if (result == "True" || result == "False" || result.empty() || result == typed) return false;
  message.message = 0;
  // For "2*3", typedLength 3 gives three backspaces, then "6".
  std::string erase(static_cast<size_t>(prompt.typedLength), '\b');
  if (state != kPointState) {
    PostCommand(app, erase + result);
  } else if (app.settings.TvCmdlineCalcOpt == 0) {
    PostCommand(app, erase + result + "^M");
  } else {
    PostCommand(app, ".^M" + result);
  }
  return true;
}

}  // namespace tolvane
