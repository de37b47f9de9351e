#include "core/ini.h"

#include <limits>

#include "base/number.h"
#include "base/text.h"
#include "core/file_troubles.h"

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
  const std::string& path = FileOrCommon(file);
  ProfileRead read = profile_.GetString(section, key, "", kReadSize, path);
  read.text = UpToNul(read.text);
  if (read.fileError != FileError::None && read.fileError != FileError::Missing) {
    unreadable_.insert(UCase(path));
    ++unreadableReads_;
    troubles_.CannotRead(path, read.fileError);
  }
  return read;
}

bool Ini::CouldNotRead(const std::string& file) const {
  return unreadable_.contains(UCase(FileOrCommon(file)));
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
  if (CouldNotRead(file)) return false;
  const std::string& path = FileOrCommon(file);
  FileError error = profile_.WriteString(section, key, value, path);
  if (error == FileError::None) return true;
  troubles_.CannotWrite(path, error);
  return false;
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
