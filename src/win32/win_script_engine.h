// The VBScript engine itself, through IActiveScript: each text is evaluated as an expression.
#pragma once

#include "platform/script_engine.h"

namespace tolvane {

class WinScriptEngineFactory : public ScriptEngineFactory {
 public:
  std::unique_ptr<ScriptEngine> Create() override;
};

}  // namespace tolvane
