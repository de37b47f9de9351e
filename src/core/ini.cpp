#include "core/ini.h"

#include <limits>

#include "base/number.h"
#include "base/text.h"

namespace tolvane {
namespace {

template <typename Integer>
long ReadNumber(const ProfileRead& read, Integer& variable) {
  variable = 0;
  if (read.count != 0) {
    auto value = ParseWholeNumber(read.text, std::numeric_limits<Integer>::min(),
                                  std::numeric_limits<Integer>::max());
    if (value) variable = static_cast<Integer>(*value);
  }
  return read.count;
}

std::string SwapTrailing(std::string_view text, char from, char to) {
  std::string result(text);
  for (auto at = result.rbegin(); at != result.rend() && *at == from; ++at) *at = to;
  return result;
}

}  // namespace

const std::string& Ini::FileOrCommon(const std::string& file) const {
  return file.empty() ? commonIniPath_ : file;
}

ProfileRead Ini::Read(const std::string& section, const std::string& key,
                      const std::string& file) {
  ProfileRead read = profile_.GetString(section, key, "", kReadSize, FileOrCommon(file));
  read.text = UpToNul(read.text);
  return read;
}

long Ini::ReadIni(const std::string& section, const std::string& key, std::string& variable,
                  const std::string& file) {
  ProfileRead read = Read(section, key, file);
  variable = read.count != 0 ? read.text : std::string();
  return read.count;
}

long Ini::ReadIni(const std::string& section, const std::string& key, std::int16_t& variable,
                  const std::string& file) {
  return ReadNumber(Read(section, key, file), variable);
}

long Ini::ReadIni(const std::string& section, const std::string& key, std::int32_t& variable,
                  const std::string& file) {
  return ReadNumber(Read(section, key, file), variable);
}

bool Ini::WriteIni(const std::string& section, const std::string& key, const std::string& value,
                   const std::string& file) {
  return profile_.WriteString(section, key, value, FileOrCommon(file));
}

bool Ini::WriteIni(const std::string& section, const std::string& key, std::int32_t value,
                   const std::string& file) {
  return WriteIni(section, key, std::to_string(value), file);
}

std::string EncodeTrailingSpaces(std::string_view text) { return SwapTrailing(text, ' ', '_'); }

std::string DecodeTrailingUnderscores(std::string_view text) {
  return SwapTrailing(text, '_', ' ');
}

}  // namespace tolvane
