#include "win32/win_script_engine.h"

// The interface identifiers are defined in this file; the engine is found by its ProgID.
#include "win32/windows_api.h"
#include <initguid.h>
#include <activscp.h>

#include "base/text.h"
#include "win32/com_error.h"
#include "win32/com_ref.h"
#include "win32/com_variant.h"
#include "win32/script_site.h"
#include "win32/wide_text.h"

namespace tolvane {
namespace {

constexpr char kLanguage[] = "VBScript";

void Check(HRESULT code, const char* step) {
  if (FAILED(code)) throw ScriptError(std::string(step) + ": " + SystemMessage(code));
}

class WinScriptEngine : public ScriptEngine {
 public:
  WinScriptEngine() : site_(new ScriptSite) {
    CLSID engineClass = {};
    Check(CLSIDFromProgID(Utf8ToWide(kLanguage).c_str(), &engineClass), "the VBScript engine");
    Check(CoCreateInstance(engineClass, nullptr, CLSCTX_INPROC_SERVER, IID_IActiveScript,
                           reinterpret_cast<void**>(engine_.Put())),
          "the VBScript engine");
    Check(engine_->QueryInterface(IID_IActiveScriptParse, reinterpret_cast<void**>(parser_.Put())),
          "the VBScript parser");
    Check(engine_->SetScriptSite(site_.Get()), "the VBScript site");
    Check(parser_->InitNew(), "the VBScript engine's start");
    Check(engine_->SetScriptState(SCRIPTSTATE_STARTED), "the VBScript engine's start");
  }

  // The engine holds the site until it is closed.
  ~WinScriptEngine() override {
    if (engine_) engine_->Close();
  }
  WinScriptEngine(const WinScriptEngine&) = delete;
  WinScriptEngine& operator=(const WinScriptEngine&) = delete;

  // The engine is VBScript from its creation; the name is compared as the script control does,
  // without regard to case.
  void SetLanguage(const std::string& language) override {
    if (UCase(language) != UCase(kLanguage)) {
      throw ScriptError("the script language is not available: " + language);
    }
  }

  std::string Eval(const std::string& expression) override {
    site_->TakeError();
    ComVariant result;
    EXCEPINFO exception = {};
    HRESULT code = parser_->ParseScriptText(Utf8ToWide(expression).c_str(), nullptr, nullptr,
                                            nullptr, 0, 0, SCRIPTTEXT_ISEXPRESSION, result.Get(),
                                            &exception);
    std::string reported = site_->TakeError();
    if (FAILED(code)) {
      // The site hears of run and syntax errors; the exception record, when filled, also needs
      // its texts freed.
      bool raised = exception.bstrDescription || exception.scode || exception.pfnDeferredFillIn;
      std::string description =
          raised ? ErrorOf(exception, kLanguage).Description() : SystemMessage(code);
      throw ScriptError(reported.empty() ? description : reported);
    }
    try {
      // As the language turns a value into text: Booleans as "True"/"False", Empty as "".
      return result.ToText();
    } catch (const ComponentError& error) {
      throw ScriptError(error.Description());
    }
  }

 private:
  ComRef<ScriptSite> site_;
  ComRef<IActiveScript> engine_;
  ComRef<IActiveScriptParse> parser_;
};

}  // namespace

std::unique_ptr<ScriptEngine> WinScriptEngineFactory::Create() {
  return std::make_unique<WinScriptEngine>();
}

}  // namespace tolvane
