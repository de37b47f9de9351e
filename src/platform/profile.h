// The system's private-profile (INI) functions. Text crosses this port in UTF-8; the adapter holds
// the file in the ANSI code page (CP932) with CR LF lines, as the system functions do.
#pragma once

#include <string>

#include "platform/files.h"

namespace tolvane {

struct ProfileRead {
  // What the system function returns: the number of ANSI bytes copied, without the NUL.
  long count = 0;
  // The buffer's text up to its first NUL.
  std::string text;
  // Missing when there is no such file; another error when the file exists but could not be
  // read, in which case the default was given as for a missing file.
  FileError fileError = FileError::None;
};

class Profile {
 public:
  virtual ~Profile() = default;
  // GetPrivateProfileString: the value of `key` in `section` of `file`, cut to `size` - 1 bytes;
  // `defaultValue` when the key, the section or the file is missing.
  virtual ProfileRead GetString(const std::string& section, const std::string& key,
                                const std::string& defaultValue, long size,
                                const std::string& file) = 0;
  // WritePrivateProfileString: replaces the key's value, or adds the key to its section, or the
  // section to the file, or creates the file. The file is replaced whole, never left half
  // written; a file that exists but cannot be read is not written at all.
  virtual FileError WriteString(const std::string& section, const std::string& key,
                                const std::string& value, const std::string& file) = 0;
};

}  // namespace tolvane
