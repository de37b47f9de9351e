// The private-profile functions of the system, in its ANSI form with CP932 text; writes replace
// the file whole.
#pragma once

#include "platform/profile.h"

namespace tolvane {

class WinProfile : public Profile {
 public:
  ProfileRead GetString(const std::string& section, const std::string& key,
                        const std::string& defaultValue, long size,
                        const std::string& file) override;
  FileError WriteString(const std::string& section, const std::string& key,
                        const std::string& value, const std::string& file) override;
};

}  // namespace tolvane
