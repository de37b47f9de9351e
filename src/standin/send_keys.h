// Keys in send-keys notation ("^{TAB}", "abc~", "{ESC}", "+a", "^(ab)", "{BS 3}") read into the
// keystrokes they stand for, so the stand-in CAD can act on the keys the component sends it.
#pragma once

#include <string>
#include <vector>

namespace tolvane::standin {

struct SentKey {
  enum class Name { Character, Enter, Escape, Backspace, Tab, Other };
  Name name = Name::Character;
  std::string character;  // UTF-8, for a character key
  bool shift = false;
  bool control = false;
  bool alt = false;
};

// An unterminated brace ends the keys; names the CAD has no use for ("{F1}") are Other.
std::vector<SentKey> ParseSendKeys(const std::string& keys);

}  // namespace tolvane::standin
