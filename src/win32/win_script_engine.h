// The Windows Script Control ("MSScriptControl.ScriptControl"), reached by late binding.
#pragma once

#include "platform/script_engine.h"

namespace tolvane {

class WinScriptEngineFactory : public ScriptEngineFactory {
 public:
  std::unique_ptr<ScriptEngine> Create() override;
};

}  // namespace tolvane
