// Send-keys notation as the stand-in CAD reads the keys the component sends it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standin/send_keys.h"

namespace tolvane::standin {
namespace {

// Each keystroke written short: a character as itself, a named key in angle brackets, "^"
// before a key with Ctrl.
std::string Written(const std::vector<SentKey>& keys) {
  std::string written;
  for (const SentKey& key : keys) {
    if (key.control) written += "^";
    switch (key.name) {
      case SentKey::Name::Character:
        written += key.character;
        break;
      case SentKey::Name::Enter:
        written += "<enter>";
        break;
      case SentKey::Name::Escape:
        written += "<esc>";
        break;
      case SentKey::Name::Backspace:
        written += "<bs>";
        break;
      case SentKey::Name::Tab:
        written += "<tab>";
        break;
      case SentKey::Name::Other:
        written += "<other>";
        break;
    }
  }
  return written;
}

TEST(StandInSendKeys, NotationReadsIntoKeystrokes) {
  struct Case {
    const char* keys;
    const char* written;
  };
  const Case cases[] = {
      {"^{TAB}", "^<tab>"},
      {"line~", "line<enter>"},
      {"{ENTER}{esc}{BKSP}", "<enter><esc><bs>"},
      {"{BS 3}x", "<bs><bs><bs>x"},
      {"{}}{{}{+}{~}", "}{+~"},
      {"^(ab)c", "^a^bc"},
      {"{F1}画層", "<other>画層"},
      {"ab{ENTER", "ab"},  // an unterminated brace ends the keys
  };
  for (const Case& c : cases) EXPECT_EQ(Written(ParseSendKeys(c.keys)), c.written) << c.keys;
  std::vector<SentKey> shifted = ParseSendKeys("+a");
  ASSERT_EQ(shifted.size(), 1u);
  EXPECT_TRUE(shifted[0].shift);
}

}  // namespace
}  // namespace tolvane::standin
