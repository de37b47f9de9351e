/*
 * Looks keys up in one table by scan code and extended flag, by virtual key, or by the character
 * they type, and builds a key message's lParam from an entry. Each lookup scans the table in order
 * and returns the first match, so where entries share a value the earlier one answers.
 */
#include "sim/sim_keyboard.h"

#include <cstdint>

namespace tolvane::sim {
namespace {

// Order matters to the lookups, since the first entry holding a given value is the one returned.
constexpr SimKey kKeys[] = {
    {0x01, false, 27, "Esc", "", ""},
    {0x0E, false, 8, "Backspace", "", ""},
    {0x0F, false, 9, "Tab", "", ""},
    {0x1C, false, 13, "Enter", "\r", "\r"},
    {0x39, false, 32, "Space", " ", " "},
    {0x2A, false, 16, "Shift", "", ""},
    {0x1D, false, 17, "Ctrl", "", ""},
    {0x38, false, 18, "Alt", "", ""},
    {0x0B, false, 0x30, "0", "0", ""},
    {0x02, false, 0x31, "1", "1", "!"},
    {0x03, false, 0x32, "2", "2", "\""},
    {0x04, false, 0x33, "3", "3", "#"},
    {0x05, false, 0x34, "4", "4", "$"},
    {0x06, false, 0x35, "5", "5", "%"},
    {0x07, false, 0x36, "6", "6", "&"},
    {0x08, false, 0x37, "7", "7", "'"},
    {0x09, false, 0x38, "8", "8", "("},
    {0x0A, false, 0x39, "9", "9", ")"},
    {0x1E, false, 'A', "A", "a", "A"},
    {0x30, false, 'B', "B", "b", "B"},
    {0x2E, false, 'C', "C", "c", "C"},
    {0x20, false, 'D', "D", "d", "D"},
    {0x12, false, 'E', "E", "e", "E"},
    {0x21, false, 'F', "F", "f", "F"},
    {0x22, false, 'G', "G", "g", "G"},
    {0x23, false, 'H', "H", "h", "H"},
    {0x17, false, 'I', "I", "i", "I"},
    {0x24, false, 'J', "J", "j", "J"},
    {0x25, false, 'K', "K", "k", "K"},
    {0x26, false, 'L', "L", "l", "L"},
    {0x32, false, 'M', "M", "m", "M"},
    {0x31, false, 'N', "N", "n", "N"},
    {0x18, false, 'O', "O", "o", "O"},
    {0x19, false, 'P', "P", "p", "P"},
    {0x10, false, 'Q', "Q", "q", "Q"},
    {0x13, false, 'R', "R", "r", "R"},
    {0x1F, false, 'S', "S", "s", "S"},
    {0x14, false, 'T', "T", "t", "T"},
    {0x16, false, 'U', "U", "u", "U"},
    {0x2F, false, 'V', "V", "v", "V"},
    {0x11, false, 'W', "W", "w", "W"},
    {0x2D, false, 'X', "X", "x", "X"},
    {0x15, false, 'Y', "Y", "y", "Y"},
    {0x2C, false, 'Z', "Z", "z", "Z"},
    {0x0C, false, 0xBD, "-", "-", "="},
    {0x0D, false, 0xDE, "^", "^", "~"},
    {0x7D, false, 0xDC, "\\", "\\", "|"},
    {0x1A, false, 0xC0, "@", "@", "`"},
    {0x27, false, 0xBB, ";", ";", "+"},
    {0x28, false, 0xBA, ":", ":", "*"},
    {0x33, false, 0xBC, ",", ",", "<"},
    {0x34, false, 0xBE, ".", ".", ">"},
    {0x35, false, 0xBF, "/", "/", "?"},
    {0x73, false, 0xE2, "\\", "\\", "_"},
    {0x35, true, 0x6F, "Num /", "/", "/"},
    {0x37, false, 0x6A, "Num *", "*", "*"},
    {0x4A, false, 0x6D, "Num -", "-", "-"},
    {0x4E, false, 0x6B, "Num +", "+", "+"},
    {0x53, false, 0x6E, "Num Del", ".", "."},
    {0x52, false, 0x60, "Num 0", "0", "0"},
    {0x4F, false, 0x61, "Num 1", "1", "1"},
    {0x50, false, 0x62, "Num 2", "2", "2"},
    {0x51, false, 0x63, "Num 3", "3", "3"},
    {0x4B, false, 0x64, "Num 4", "4", "4"},
    {0x4C, false, 0x65, "Num 5", "5", "5"},
    {0x4D, false, 0x66, "Num 6", "6", "6"},
    {0x47, false, 0x67, "Num 7", "7", "7"},
    {0x48, false, 0x68, "Num 8", "8", "8"},
    {0x49, false, 0x69, "Num 9", "9", "9"},
};

}  // namespace

const SimKey* KeyByScanCode(int scanCode, bool extended) {
  // The extended flag must match as well; two entries share a scan code and differ only in that
  // flag.
  for (const SimKey& key : kKeys) {
    if (key.scanCode == scanCode && key.extended == extended) return &key;
  }
  return nullptr;
}

const SimKey* KeyByVirtualKey(int virtualKey) {
  for (const SimKey& key : kKeys) {
    if (key.virtualKey == virtualKey) return &key;
  }
  return nullptr;
}

const SimKey* KeyByCharacter(const std::string& character, bool& shift) {
  // Every plain character is tried before any shifted one, so "+" finds the numeric-pad entry
  // without Shift rather than the ";" key with Shift.
  for (const SimKey& key : kKeys) {
    if (character == key.plain) {
      shift = false;
      return &key;
    }
  }
  for (const SimKey& key : kKeys) {
    if (character == key.shifted) {
      shift = true;
      return &key;
    }
  }
  return nullptr;
}

std::int32_t KeyLParam(const SimKey& key, bool keyUp) {
  // Repeat count 1 goes in the low bits and the scan code from bit 16: scan code 0x1E pressed
  // gives 0x001E0001.
  std::uint32_t lParam = 1u | (static_cast<std::uint32_t>(key.scanCode) << 16);
  if (key.extended) lParam |= 1u << 24;
  // Bits 30 and 31 mark a release: the same key released gives 0xC01E0001, which is negative once
  // cast to a signed 32-bit value.
  if (keyUp) lParam |= (1u << 30) | (1u << 31);
  return static_cast<std::int32_t>(lParam);
}

}  // namespace tolvane::sim
