// Reading and writing the settings files: ReadIni / WriteIni and the trailing-blank escapes.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "platform/profile.h"

namespace tolvane {

class FileTroubles;

class Ini {
 public:
  // The size handed to the profile function: at most kReadSize - 1 bytes arrive.
  static constexpr long kReadSize = 1023;

  // Files that cannot be read or written are told to the user through `troubles`.
  Ini(Profile& profile, FileTroubles& troubles) : profile_(profile), troubles_(troubles) {}

  // The file an empty file name stands for; set once the folder layout is known.
  void SetCommonIniPath(std::string path) { commonIniPath_ = std::move(path); }

  // Reads `key` of `section` into `variable` and returns the count the profile function gave.
  // A count of 0 (key, section or file missing, or value empty) leaves empty text or 0. A number
  // key holding text that is not a whole number of the variable's range reads as 0. A file that
  // exists but cannot be read gives the same, and the user is told once.
  // An empty `file` means the shared settings file.
  long ReadIni(const std::string& section, const std::string& key, std::string& variable,
               const std::string& file = {});
  long ReadIni(const std::string& section, const std::string& key, std::int16_t& variable,
               const std::string& file = {});
  long ReadIni(const std::string& section, const std::string& key, std::int32_t& variable,
               const std::string& file = {});

  // True once a read found `file` existing but unreadable (locked, access denied, a network
  // folder that did not answer): what is in memory does not hold its content.
  bool CouldNotRead(const std::string& file = {}) const;
  // How many reads so far found their file unreadable.
  long UnreadableReads() const { return unreadableReads_; }

  // Writes the value's text form; false when it was not written, which the user has been told.
  // A file that could not be read in this run is never written in it, so that what is in
  // memory cannot overwrite the content it never received.
  bool WriteIni(const std::string& section, const std::string& key, const std::string& value,
                const std::string& file = {});
  bool WriteIni(const std::string& section, const std::string& key, std::int32_t value,
                const std::string& file = {});

 private:
  ProfileRead Read(const std::string& section, const std::string& key, const std::string& file);
  const std::string& FileOrCommon(const std::string& file) const;

  Profile& profile_;
  FileTroubles& troubles_;
  std::string commonIniPath_;
  // The upper-cased paths of the files found unreadable.
  std::set<std::string> unreadable_;
  long unreadableReads_ = 0;
};

// Trailing blanks become "_" (profile files drop trailing blanks); inner blanks stay.
std::string EncodeTrailingSpaces(std::string_view text);
// Trailing "_" become blanks again; inner underscores stay.
std::string DecodeTrailingUnderscores(std::string_view text);

}  // namespace tolvane
