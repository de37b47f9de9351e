/*
 * Parses a SendKeys-style string into keys, in order. "+", "^" and "%" mark Shift, Ctrl and Alt
 * for the next key, or for every key in a parenthesised group that follows. "~" is Enter, braces
 * hold a key name or a literal character with an optional repeat count, and any other character is
 * sent as itself.
 */
#include "standin/send_keys.h"

#include <map>

#include "base/number.h"
#include "base/text.h"

namespace tolvane::standin {
namespace {

using Name = SentKey::Name;

struct Modifiers {
  bool shift = false;
  bool control = false;
  bool alt = false;
};

SentKey NamedKey(const std::string& name) {
  static const std::map<std::string, Name> kNames = {
      {"ENTER", Name::Enter},     {"ESC", Name::Escape},     {"ESCAPE", Name::Escape},
      {"BS", Name::Backspace},    {"BKSP", Name::Backspace}, {"BACKSPACE", Name::Backspace},
      {"TAB", Name::Tab},
  };
  SentKey key;
  if (Len(name) == 1) {
    key.character = name;  // "{+}", "{~}", "{{}" …: the character itself
    return key;
  }
  auto found = kNames.find(UCase(name));
  // A name that is not in the table becomes Other rather than an error.
  key.name = found == kNames.end() ? Name::Other : found->second;
  return key;
}

}  // namespace

std::vector<SentKey> ParseSendKeys(const std::string& keys) {
  std::vector<SentKey> sent;
  Modifiers pending;
  Modifiers group;
  long length = Len(keys);
  for (long at = 1; at <= length; ++at) {
    std::string character = Mid(keys, at, 1);
    if (character == "+") {
      pending.shift = true;
      continue;
    }
    if (character == "^") {
      pending.control = true;
      continue;
    }
    if (character == "%") {
      pending.alt = true;
      continue;
    }
    if (character == "(") {
      // Modifiers pending before "(" apply to the whole group until ")".
      group = pending;
      pending = {};
      continue;
    }
    if (character == ")") {
      group = {};
      continue;
    }
    SentKey key;
    long repeat = 1;
    if (character == "~") {
      key.name = Name::Enter;
    } else if (character == "{") {
      // Searching from the character after the opening one finds the end of "{}}" too.
      long close = InStr(keys, "}", at + 2);
      // A brace with no closing brace ends parsing; the keys before it are kept.
      if (close == 0) break;
      std::string inside = Mid(keys, at + 1, close - at - 1);
      // Parsing resumes after the closing brace.
      at = close;
      long blank = InStr(inside, " ");
      // Example: in "{ENTER 3}" the blank is at position 6, so the repeat is 3 and the name is
      // "ENTER". A blank at position 1, as in "{ }", is the character itself and not a count.
      if (blank > 1) {
        repeat = static_cast<long>(Val(Mid(inside, blank + 1)));
        inside = Left(inside, blank - 1);
      }
      key = NamedKey(inside);
    } else {
      key.character = character;
    }
    key.shift = pending.shift || group.shift;
    key.control = pending.control || group.control;
    key.alt = pending.alt || group.alt;
    // Lone modifiers apply to one key only.
    pending = {};
    for (long i = 0; i < repeat; ++i) sent.push_back(key);
  }
  return sent;
}

}  // namespace tolvane::standin
