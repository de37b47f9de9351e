// The script engine: present or missing as the test sets it. The simulated engine knows the
// language "VBScript" and evaluates the arithmetic the calculator meets.
#pragma once

#include "platform/script_engine.h"

namespace tolvane::sim {

class SimScriptEngineFactory : public ScriptEngineFactory {
 public:
  void SetInstalled(bool installed) { installed_ = installed; }
  std::unique_ptr<ScriptEngine> Create() override;

 private:
  bool installed_ = true;
};

}  // namespace tolvane::sim
