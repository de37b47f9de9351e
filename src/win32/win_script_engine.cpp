#include "win32/win_script_engine.h"

#include "win32/com_error.h"
#include "win32/dispatch.h"

namespace tolvane {
namespace {

constexpr char kScriptControlProgId[] = "MSScriptControl.ScriptControl";

// The engine's failures reach the core as ScriptError with the control's description.
template <typename Action>
auto AsScriptError(Action&& action) -> decltype(action()) {
  try {
    return action();
  } catch (const ComponentError& error) {
    throw ScriptError(error.Description());
  }
}

class WinScriptEngine : public ScriptEngine {
 public:
  explicit WinScriptEngine(DispatchObject control) : control_(std::move(control)) {}

  void SetLanguage(const std::string& language) override {
    AsScriptError([&] { control_.Put("Language", ComVariant::Text(language)); });
  }

  std::string Eval(const std::string& expression) override {
    return AsScriptError(
        [&] { return control_.Call("Eval", {ComVariant::Text(expression)}).ToText(); });
  }

 private:
  DispatchObject control_;
};

}  // namespace

std::unique_ptr<ScriptEngine> WinScriptEngineFactory::Create() {
  return AsScriptError([] {
    return std::unique_ptr<ScriptEngine>(
        std::make_unique<WinScriptEngine>(DispatchObject::Create(kScriptControlProgId)));
  });
}

}  // namespace tolvane
