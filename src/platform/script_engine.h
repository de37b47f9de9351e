// A script engine that evaluates expressions (the Windows Script Control).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace tolvane {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ScriptEngine {
 public:
  virtual ~ScriptEngine() = default;
  // Throws ScriptError when the language is not available.
  virtual void SetLanguage(const std::string& language) = 0;
  // The value of `expression` as text; throws ScriptError when it cannot be evaluated.
  virtual std::string Eval(const std::string& expression) = 0;
};

class ScriptEngineFactory {
 public:
  virtual ~ScriptEngineFactory() = default;
  // Throws ScriptError when the control is not installed or not registered.
  virtual std::unique_ptr<ScriptEngine> Create() = 0;
};

}  // namespace tolvane
