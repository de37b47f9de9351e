// Reading and writing the settings files: ReadIni / WriteIni and the trailing-blank escapes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/profile.h"

namespace tolvane {

class Ini {
 public:
  // The size handed to the profile function: at most kReadSize - 1 bytes arrive.
  static constexpr long kReadSize = 1023;

  explicit Ini(Profile& profile) : profile_(profile) {}

  // The file an empty file name stands for; set once the folder layout is known.
  void SetCommonIniPath(std::string path) { commonIniPath_ = std::move(path); }

  // Reads `key` of `section` into `variable` and returns the count the profile function gave.
  // A count of 0 (key, section or file missing, or value empty) leaves empty text or 0. A number
  // key holding text that is not a whole number of the variable's range reads as 0.
  // An empty `file` means the shared settings file.
  long ReadIni(const std::string& section, const std::string& key, std::string& variable,
               const std::string& file = {});
  long ReadIni(const std::string& section, const std::string& key, std::int16_t& variable,
               const std::string& file = {});
  long ReadIni(const std::string& section, const std::string& key, std::int32_t& variable,
               const std::string& file = {});

  // Writes the value's text form; the result is the system's and callers may ignore it.
  bool WriteIni(const std::string& section, const std::string& key, const std::string& value,
                const std::string& file = {});
  bool WriteIni(const std::string& section, const std::string& key, std::int32_t value,
                const std::string& file = {});

 private:
  ProfileRead Read(const std::string& section, const std::string& key, const std::string& file);
  const std::string& FileOrCommon(const std::string& file) const;

  Profile& profile_;
  std::string commonIniPath_;
};

// Trailing blanks become "_" (profile files drop trailing blanks); inner blanks stay.
std::string EncodeTrailingSpaces(std::string_view text);
// Trailing "_" become blanks again; inner underscores stay.
std::string DecodeTrailingUnderscores(std::string_view text);

}  // namespace tolvane
