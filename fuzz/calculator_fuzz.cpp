// Text typed at the CAD's command line, any text, met by the calculator at Enter in each prompt
// state: it is evaluated or let through, and a key is swallowed only for a result put in the
// expression's place.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/text.h"
#include "cadlink/posting.h"
#include "fuzz_machine.h"
#include "input/calculator.h"

namespace {

constexpr std::uint32_t kKeyDown = 0x100;
constexpr std::uintptr_t kReturn = 0x0D;
constexpr long kLongestTyped = 32767;

tolvane::App& Calculating() {
  tolvane::fuzz::FuzzMachine& machine = tolvane::fuzz::Machine();
  tolvane::App& app = machine.Program();
  if (!app.ScriptEngine) {
    app.ScriptEngine = machine.Sim().scriptEngines.Create();
    app.ScriptEngine->SetLanguage("VBScript");
    tolvane::CreatePostingTimers(app);
  }
  return app;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tolvane;
  App& app = Calculating();
  PromptState prompt;
  prompt.prompt = "コマンド:";
  prompt.typed.assign(reinterpret_cast<const char*>(data), size);
  prompt.typedLength = static_cast<std::int16_t>(std::min(Len(prompt.typed), kLongestTyped));
  for (int state = 1; state <= 4; ++state) {
    HookMessage message{1, kKeyDown, kReturn, 0};
    bool swallowed = CalculatorStep(app, message, state, prompt);
    if (swallowed != (message.message == 0)) __builtin_trap();
    if (swallowed != !app.pendingPosts.empty()) __builtin_trap();
    app.pendingPosts.clear();
  }
  return 0;
}
