// Prompt lists that the component waits for ("A|B", the first prompt that appears wins), made to
// find the CAD of either release. The component compares the CAD's text with the list as it
// stands, so every prompt is handed over in each form a release prints: as written, as the older
// releases print it (half-width katakana), as the current ones do (full-width katakana), and as
// they show it behind the running command's name ("-LAYER 本当に…").
#pragma once

#include <cstdint>
#include <string>

namespace tolvane {

class RemoteBody;

inline constexpr std::int32_t kFormsPerPrompt = 4;

// The list with each prompt standing kFormsPerPrompt times in a row.
std::string PromptListOfEitherRelease(const std::string& prompts);

// The number, in the written list, of the prompt that the component's index in the widened list
// stands for; -1 (none appeared) stays -1.
inline std::int32_t WrittenPromptIndex(std::int32_t widenedIndex) {
  return widenedIndex < 0 ? widenedIndex : widenedIndex / kFormsPerPrompt;
}

// The component's acSendCommand with the prompt list widened; `index` is the written prompt's.
bool SendCommandAwaiting(RemoteBody& body, const std::string& command, const std::string& prompts,
                         std::int32_t& index);

}  // namespace tolvane
