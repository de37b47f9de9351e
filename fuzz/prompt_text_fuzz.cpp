// A line read from the CAD's command line, any text: width folding, the prompt's classification,
// the option list and its keywords, and the prompt list handed to the component.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/text.h"
#include "base/text_width.h"
#include "cadlink/prompt_list.h"
#include "cadlink/prompt_state.h"
#include "toolbox/option_palette.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tolvane;
  const std::string line(reinterpret_cast<const char*>(data), size);
  const std::string folded = FoldWidth(line);
  // One form for both widths: folding is settled after one pass, and the older releases' form
  // of a folded text folds back to it.
  if (FoldWidth(folded) != folded) __builtin_trap();
  if (FoldWidth(HalfWidthKatakana(folded)) != folded) __builtin_trap();
  // Either width of the same prompt is the same state.
  if (ClassifyPrompt(line) != ClassifyPrompt(HalfWidthKatakana(folded))) __builtin_trap();
  for (const std::string& option : OptionsOf(line)) KeywordOf(option);
  std::string widened = PromptListOfEitherRelease(line);
  if (Split(widened, "|").size() != Split(line, "|").size() * kFormsPerPrompt) __builtin_trap();
  return 0;
}
