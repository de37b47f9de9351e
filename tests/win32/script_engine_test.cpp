// The Windows Script Control as the calculator uses it.
#include <gtest/gtest.h>

#include "win32/win_script_engine.h"

namespace tolvane {
namespace {

TEST(WinScriptEngine, EvaluatesVbScriptToText) {
  std::unique_ptr<ScriptEngine> engine = WinScriptEngineFactory().Create();
  engine->SetLanguage("VBScript");

  EXPECT_EQ(engine->Eval("1+2*3"), "7");
  EXPECT_EQ(engine->Eval("10/4"), "2.5");
  EXPECT_EQ(engine->Eval("1=1"), "True");
  EXPECT_EQ(engine->Eval("\"線\" & \"分\""), "線分");
}

TEST(WinScriptEngine, FailuresAreScriptErrorsWithADescription) {
  std::unique_ptr<ScriptEngine> engine = WinScriptEngineFactory().Create();
  EXPECT_THROW(engine->SetLanguage("NoSuchLanguage"), ScriptError);
  engine->SetLanguage("VBScript");

  for (const char* broken : {"1+", "1/0"}) {
    try {
      engine->Eval(broken);
      ADD_FAILURE() << broken << " evaluated";
    } catch (const ScriptError& error) {
      EXPECT_STRNE(error.what(), "") << broken;
    }
  }
}

}  // namespace
}  // namespace tolvane
