// Conversion through the system's code-page tables, with code page 932 named explicitly so the
// result does not depend on the ANSI code page of the machine.
#include "win32/windows_api.h"

#include "base/codepage.h"
#include "win32/wide_text.h"

namespace tolvane {
namespace {

constexpr UINT kCp932 = 932;

// CP932 holds nothing beyond the basic plane: a surrogate pair is one character it cannot hold,
// so it becomes one "?" rather than two.
std::wstring PairsToQuestionMarks(std::wstring_view wide) {
  std::wstring result;
  result.reserve(wide.size());
  for (size_t at = 0; at < wide.size(); ++at) {
    if (IS_HIGH_SURROGATE(wide[at]) && at + 1 < wide.size() && IS_LOW_SURROGATE(wide[at + 1])) {
      result += L'?';
      ++at;
    } else {
      result += wide[at];
    }
  }
  return result;
}

}  // namespace

std::string Utf8ToCp932(std::string_view utf8) {
  std::wstring wide = PairsToQuestionMarks(Utf8ToWide(utf8));
  if (wide.empty()) return {};
  // No best fit: a character CP932 lacks becomes "?", not a look-alike, as on the native side.
  int inLength = static_cast<int>(wide.size());
  int length = WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, wide.data(), inLength, nullptr, 0,
                                   "?", nullptr);
  std::string cp932(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, wide.data(), inLength, cp932.data(), length,
                      "?", nullptr);
  return cp932;
}

std::string Cp932ToUtf8(std::string_view cp932) {
  // One character at a time, so a byte sequence that is not CP932 becomes "?" on its own instead
  // of failing the whole text or turning into the code page's default character.
  std::wstring wide;
  wide.reserve(cp932.size());
  for (size_t at = 0; at < cp932.size();) {
    bool lead = IsDBCSLeadByteEx(kCp932, static_cast<BYTE>(cp932[at])) && at + 1 < cp932.size();
    int length = lead ? 2 : 1;
    wchar_t converted[2];
    int count = MultiByteToWideChar(kCp932, MB_ERR_INVALID_CHARS, cp932.data() + at, length,
                                    converted, 2);
    if (count > 0) {
      wide.append(converted, static_cast<size_t>(count));
    } else {
      wide += L'?';
    }
    at += static_cast<size_t>(length);
  }
  return WideToUtf8(wide);
}

}  // namespace tolvane
