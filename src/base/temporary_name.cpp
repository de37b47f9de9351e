/*
 * Builds, lists and recognises temporary names made of a target name, an infix, eight hex digits
 * and a suffix. The constants here are shared by all three functions, so built names and
 * recognised names keep one form.
 */
#include "base/temporary_name.h"

#include <cctype>

#include "base/text.h"

namespace tolvane {
namespace {

constexpr std::string_view kInfix = ".tv";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kDigits = 8;

}  // namespace

std::string TemporaryNameFor(std::string_view targetName, std::uint32_t unique) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string digits(kDigits, '0');
  // Fills the digits from the last position back, four bits each, so unique 0x1F gives "0000001F";
  // eight positions cover all 32 bits.
  for (std::size_t i = kDigits; i-- > 0; unique >>= 4) digits[i] = kHex[unique & 0xF];
  return std::string(targetName) + std::string(kInfix) + digits + std::string(kSuffix);
}

std::string TemporaryPatternFor(std::string_view targetName) {
  return std::string(targetName) + std::string(kInfix) + "*" + std::string(kSuffix);
}

bool IsTemporaryNameFor(std::string_view targetName, std::string_view name) {
  std::size_t prefix = targetName.size() + kInfix.size();
  // Checking the length first guarantees that the substr calls below have enough characters.
  if (name.size() != prefix + kDigits + kSuffix.size()) return false;
  if (UCase(name.substr(0, prefix)) != UCase(std::string(targetName) + std::string(kInfix))) {
    return false;
  }
  for (char digit : name.substr(prefix, kDigits)) {
    if (!std::isxdigit(static_cast<unsigned char>(digit))) return false;
  }
  return UCase(name.substr(prefix + kDigits)) == UCase(kSuffix);
}

}  // namespace tolvane
