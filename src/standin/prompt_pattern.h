// How the stand-in component recognises the prompt it waits for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tolvane::standin {

// The prompt of a command line (the prompt, a blank, the text typed so far): the text before the
// last blank, without the ">" marks a transparent command's prompt starts with.
std::string PromptOfLine(std::string_view line);

// The 0-based number of the first of the "|"-separated patterns that `prompt` matches, -1 when
// none does. In a pattern "*" stands for any run of characters and "?" for one character.
std::int32_t MatchingPattern(std::string_view prompt, std::string_view patterns);

}  // namespace tolvane::standin
