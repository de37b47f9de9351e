// The key map: for every key that matters, the code the hook compares, the characters it types
// without and with Shift, and the surge-key row it fires. Letters and main-keyboard digits follow
// fixed codes; the punctuation and numeric-pad keys are learnt from the user's keyboard.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tolvane {

struct App;

struct KeyMapEntry {
  // Scan code when matched by name, virtual key otherwise; 0 (not learnt) matches no key.
  std::int16_t MatchCode = 0;
  std::int16_t VirtualKey = 0;  // what the key normally delivers in wParam
  std::string KeyName;          // the system's name of a learnt key
  std::string Plain;
  std::string Shifted;
  std::int16_t SurgeRow = 0;    // 1-10 digits, 11-36 letters, 0 none
  bool MatchByName = false;
};

inline constexpr int kKeyMapSize = 61;
using KeyMap = std::array<KeyMapEntry, kKeyMapSize>;

inline constexpr char kKeyMapSection[] = "KeyMap";

struct LearntKey {
  const char* name;     // its row in section "KeyMap"
  const char* plain;
  const char* shifted;
};

// The 25 learnt keys in learning order: ten punctuation keys, the five numeric-pad operators and
// the numeric-pad digits 0 to 9.
extern const std::array<LearntKey, 25> kLearntKeys;

// Builds the map from the stored learning. On a missing or malformed row shows the build message
// and stops; the entries built until then stay, the rest keep what they held.
void BuildKeyMap(App& app);

}  // namespace tolvane
