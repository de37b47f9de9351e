/*
 * Converts between UTF-8 and UTF-16 with the system's code page functions, measuring first, then
 * filling.
 */
#include "win32/wide_text.h"

#include "win32/windows_api.h"

namespace tolvane {

std::wstring Utf8ToWide(std::string_view utf8) {
  // An empty input returns at once: the system functions fail on a length of zero.
  if (utf8.empty()) return {};
  int inLength = static_cast<int>(utf8.size());
  // The length is passed rather than -1, so embedded NULs are converted and no terminator is
  // added.
  int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), inLength, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), inLength, wide.data(), length);
  return wide;
}

std::string WideToUtf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  int inLength = static_cast<int>(wide.size());
  int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), inLength, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), inLength, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

}  // namespace tolvane
