#include "base/text_width.h"

#include <array>

#include "base/text.h"

namespace tolvane {
namespace {

constexpr char32_t kFirstHalfWidth = 0xFF61;  // "｡"
constexpr char32_t kLastHalfWidth = 0xFF9F;   // "ﾟ"
constexpr char32_t kHalfVoicedMark = 0xFF9E;
constexpr char32_t kHalfSemiVoicedMark = 0xFF9F;
constexpr char32_t kFullVu = 0x30F4;         // "ヴ"
constexpr char32_t kFullU = 0x30A6;          // "ウ"
constexpr char32_t kIdeographicBlank = 0x3000;

// The full-width character of each half-width one, U+FF61 to U+FF9F in order.
constexpr std::array<char32_t, kLastHalfWidth - kFirstHalfWidth + 1> kFullOfHalf = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9,
    0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB,
    0x30AD, 0x30AF, 0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1,
    0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5,
    0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9,
    0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x309B, 0x309C};

// "カ" to "ト" (but "ッ"), the letters whose voiced form follows them.
bool TakesVoicedMark(char32_t full) {
  return full >= 0x30AB && full <= 0x30C8 && full != 0x30C3;
}
// "ハ", "ヒ", "フ", "ヘ", "ホ": voiced one after, semi-voiced two after.
bool IsHaRow(char32_t full) {
  return full >= 0x30CF && full <= 0x30DB && (full - 0x30CF) % 3 == 0;
}

// The full-width letter a half-width letter and the mark after it make, or 0 when they make none.
char32_t Voiced(char32_t full, char32_t mark) {
  if (mark == kHalfVoicedMark) {
    if (full == kFullU) return kFullVu;
    if (TakesVoicedMark(full) || IsHaRow(full)) return full + 1;
  }
  if (mark == kHalfSemiVoicedMark && IsHaRow(full)) return full + 2;
  return 0;
}

char32_t FoldOne(char32_t character) {
  if (character >= 0xFF01 && character <= 0xFF5E) return character - 0xFEE0;
  if (character == kIdeographicBlank) return U' ';
  return character;
}

// The half-width letter of a full-width one, 0 when it has none; the voiced and semi-voiced
// letters are left to the caller.
char32_t HalfOf(char32_t full) {
  // Only katakana and the long-vowel mark: the punctuation among the half-width forms stays as
  // both releases print it.
  for (size_t index = 5; index < kFullOfHalf.size() - 2; ++index) {
    if (kFullOfHalf[index] == full) return kFirstHalfWidth + static_cast<char32_t>(index);
  }
  return full == 0x30FB ? 0xFF65 : 0;
}

}  // namespace

std::string FoldWidth(std::string_view text) {
  std::u32string characters = CodePoints(text);
  std::string folded;
  folded.reserve(text.size());
  for (size_t at = 0; at < characters.size(); ++at) {
    char32_t character = characters[at];
    if (character < kFirstHalfWidth || character > kLastHalfWidth) {
      folded += CharOf(FoldOne(character));
      continue;
    }
    char32_t full = kFullOfHalf[character - kFirstHalfWidth];
    char32_t voiced = at + 1 < characters.size() ? Voiced(full, characters[at + 1]) : 0;
    if (voiced) ++at;
    folded += CharOf(voiced ? voiced : full);
  }
  return folded;
}

std::string HalfWidthKatakana(std::string_view text) {
  std::string half;
  half.reserve(text.size());
  for (char32_t character : CodePoints(text)) {
    char32_t letter = HalfOf(character);
    char32_t mark = 0;
    if (!letter && character == kFullVu) {
      letter = HalfOf(kFullU);
      mark = kHalfVoicedMark;
    } else if (!letter && (TakesVoicedMark(character - 1) || IsHaRow(character - 1))) {
      letter = HalfOf(character - 1);
      mark = kHalfVoicedMark;
    } else if (!letter && IsHaRow(character - 2)) {
      letter = HalfOf(character - 2);
      mark = kHalfSemiVoicedMark;
    }
    half += letter ? CharOf(letter) : CharOf(character);
    if (letter && mark) half += CharOf(mark);
  }
  return half;
}

bool SameWidthBlind(std::string_view a, std::string_view b) { return FoldWidth(a) == FoldWidth(b); }

bool FoldsTo(char32_t character, char ascii) {
  return FoldOne(character) == static_cast<char32_t>(static_cast<unsigned char>(ascii));
}

}  // namespace tolvane
