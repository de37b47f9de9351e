/*
 * Creates the script engine only while it is set as installed, otherwise throws a ScriptError; the
 * engine accepts just the language name VBScript, compared exactly, and hands every expression to
 * EvaluateExpression.
 */
#include "sim/sim_script_engine.h"

#include "sim/sim_expression.h"

namespace tolvane::sim {
namespace {

class SimScriptEngine : public ScriptEngine {
 public:
  void SetLanguage(const std::string& language) override {
    if (language != "VBScript") throw ScriptError("Unknown language: " + language);
  }
  std::string Eval(const std::string& expression) override {
    return EvaluateExpression(expression);
  }
};

}  // namespace

std::unique_ptr<ScriptEngine> SimScriptEngineFactory::Create() {
  if (!installed_) throw ScriptError("ActiveX component can't create object");
  return std::make_unique<SimScriptEngine>();
}

}  // namespace tolvane::sim
