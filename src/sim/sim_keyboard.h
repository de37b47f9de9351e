// The keys of a Japanese 106/109 keyboard as the system reports them: scan code, virtual key, the
// key-name text, and the characters typed without and with Shift.
#pragma once

#include <cstdint>
#include <string>

namespace tolvane::sim {

struct SimKey {
  int scanCode;
  bool extended;  // bit 24 of a key message's lParam
  int virtualKey;
  const char* name;
  const char* plain;    // "" for keys that type nothing
  const char* shifted;
};

namespace vk {
inline constexpr int kBack = 8;
inline constexpr int kTab = 9;
inline constexpr int kReturn = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kMenu = 18;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
}  // namespace vk

const SimKey* KeyByScanCode(int scanCode, bool extended);
const SimKey* KeyByVirtualKey(int virtualKey);
// The key that types `character` (plain or with Shift); `shift` tells which.
const SimKey* KeyByCharacter(const std::string& character, bool& shift);

// The lParam of a key message for the key: repeat count 1, scan code, extended bit, and for a key
// up the previous-state and transition bits.
std::int32_t KeyLParam(const SimKey& key, bool keyUp);

}  // namespace tolvane::sim
