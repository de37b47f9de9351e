// Native conversion through glibc's iconv.
#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "base/codepage.h"

namespace tolvane {
namespace {

// Converts as much as iconv takes; on a character it cannot convert or cannot read, writes "?",
// skips the offending input (one character of `skipLength` bytes) and goes on.
std::string Convert(const char* to, const char* from, std::string_view input,
                    size_t (*skipLength)(std::string_view)) {
  iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(input);
  std::string output;
  char buffer[256];
  char* in = const_cast<char*>(input.data());
  size_t inLeft = input.size();
  while (inLeft > 0) {
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    output.append(buffer, out - buffer);
    if (result == static_cast<size_t>(-1) && errno != E2BIG) {
      output += '?';
      size_t skip = std::min(inLeft, skipLength(std::string_view(in, inLeft)));
      in += skip;
      inLeft -= skip;
      iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(converter);
  return output;
}

size_t Utf8CharLength(std::string_view text) {
  size_t length = 1;
  while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
    ++length;
  }
  return length;
}

size_t Cp932CharLength(std::string_view text) {
  unsigned char lead = static_cast<unsigned char>(text[0]);
  bool doubleByte = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
  return doubleByte && text.size() >= 2 ? 2 : 1;
}

}  // namespace

std::string Utf8ToCp932(std::string_view utf8) {
  return Convert("CP932", "UTF-8", utf8, Utf8CharLength);
}

std::string Cp932ToUtf8(std::string_view cp932) {
  return Convert("UTF-8", "CP932", cp932, Cp932CharLength);
}

}  // namespace tolvane
