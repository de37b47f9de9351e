#include "cadlink/prompt_list.h"

#include <vector>

#include "base/text.h"
#include "base/text_width.h"
#include "platform/remote_body.h"

namespace tolvane {

std::string PromptListOfEitherRelease(const std::string& prompts) {
  std::vector<std::string> forms;
  for (const std::string& prompt : Split(prompts, "|")) {
    // A full-width bar is part of its prompt: folded, it would part the list.
    std::string current = Replace(FoldWidth(prompt), "|", "｜");
    forms.push_back(prompt);
    forms.push_back(HalfWidthKatakana(current));
    forms.push_back(current);
    forms.push_back("* " + current);
  }
  return Join(forms, "|");
}

bool SendCommandAwaiting(RemoteBody& body, const std::string& command, const std::string& prompts,
                         std::int32_t& index) {
  bool sent = body.acSendCommand(command, PromptListOfEitherRelease(prompts), index);
  index = WrittenPromptIndex(index);
  return sent;
}

}  // namespace tolvane
