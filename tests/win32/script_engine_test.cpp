// The VBScript engine as the calculator uses it.
#include <gtest/gtest.h>

#include "win32/win_script_engine.h"

namespace tolvane {
namespace {

// Each test gets its own engine with VBScript selected, so errors in one test cannot carry into
// another.
std::unique_ptr<ScriptEngine> VbScript() {
  std::unique_ptr<ScriptEngine> engine = WinScriptEngineFactory().Create();
  engine->SetLanguage("VBScript");
  return engine;
}

TEST(WinScriptEngine, EvaluatesExpressionsToTheLanguagesOwnText) {
  std::unique_ptr<ScriptEngine> engine = VbScript();
  struct Case {
    const char* expression;
    const char* text;
  };
  // Results are VBScript's own text forms: 10/4 gives "2.5", comparisons give True or False, and
  // an undefined name such as LINE is Empty, which reads as "".
  const Case cases[] = {
      {"10*3", "30"},
      {"-5*2", "-10"},
      {"1+2*3", "7"},
      {"10/4", "2.5"},
      {"1=1", "True"},
      {"1>2", "False"},
      {"\"線\" & \"分\"", "線分"},
      {"LINE", ""},  // a name the language does not define is Empty
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine->Eval(c.expression), c.text) << c.expression;
  }
}

TEST(WinScriptEngine, FailuresAreScriptErrorsWithADescriptionAndTheEngineGoesOn) {
  std::unique_ptr<ScriptEngine> engine = VbScript();
  // Every broken expression must throw ScriptError. If Eval returns instead, ADD_FAILURE reports
  // the text it gave.
  for (const char* broken : {"1+", "1/0", "NoSuchFunction(1)"}) {
    try {
      ADD_FAILURE() << broken << " gave " << engine->Eval(broken);
    } catch (const ScriptError& error) {
      EXPECT_STRNE(error.what(), "") << broken;
    }
  }
  EXPECT_EQ(engine->Eval("1+1"), "2") << "an error left the engine unusable";
}

TEST(WinScriptEngine, OnlyVbScriptIsALanguage) {
  std::unique_ptr<ScriptEngine> engine = WinScriptEngineFactory().Create();
  EXPECT_THROW(engine->SetLanguage("JScript"), ScriptError);
  EXPECT_THROW(engine->SetLanguage(""), ScriptError);
  // The language name is matched without regard to case.
  EXPECT_NO_THROW(engine->SetLanguage("vbscript"));
}

}  // namespace
}  // namespace tolvane
