// What the CAD is asking for: its command line read through the component, split into the prompt
// and the text typed so far, and the prompt classified into the state that picks a surge key.
#pragma once

#include <cstdint>
#include <string>

namespace tolvane {

struct App;

struct PromptState {
  std::string prompt;
  std::string typed;
  // Characters typed after the prompt; -1 when the CAD is gone or its line could not be read.
  std::int16_t typedLength = -1;
};

// The last line read and what it was split into; a line read again is not split again.
struct PromptCache {
  std::string line;
  PromptState state;
};

enum class PromptKind {
  CommandWaiting = 1,
  ObjectSelecting = 2,
  PointSpecifying = 3,
  Dimensioning = 4,
  OptionInput,
  NotHandled,
};

PromptState GetPromptState(App& app);
PromptKind ClassifyPrompt(const std::string& prompt);

}  // namespace tolvane
