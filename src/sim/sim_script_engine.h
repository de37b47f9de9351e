// The script control: present or missing as the test sets it. The simulated engine knows the
// language "VBScript" and evaluates nothing yet; every Eval is an error.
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
