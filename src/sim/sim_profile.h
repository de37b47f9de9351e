// The private-profile functions as Windows performs them, over files in CP932 with CR LF lines:
// section and key names without regard to case, names and values trimmed of blanks and tabs, a
// pair of enclosing quotes removed, the value cut to the buffer, writes made in place, added to
// the section or the file, or into a new file; a file that exists but cannot be read is
// not written.
#pragma once

#include "platform/files.h"
#include "platform/profile.h"

namespace tolvane::sim {

class SimProfile : public Profile {
 public:
  explicit SimProfile(Files& files) : files_(files) {}

  ProfileRead GetString(const std::string& section, const std::string& key,
                        const std::string& defaultValue, long size,
                        const std::string& file) override;
  FileError WriteString(const std::string& section, const std::string& key,
                        const std::string& value, const std::string& file) override;

 private:
  Files& files_;
};

}  // namespace tolvane::sim
