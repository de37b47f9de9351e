// Which Script Host opens a script. The system's association runs the Script Host of the system's
// bitness, and a script creates its components in that bitness: on a 64-bit system that would be
// the 64-bit component, which a user of the x86 Tolvane (with the 32-bit component) lacks. So a
// 32-bit Tolvane on a 64-bit system opens scripts with the 32-bit Script Host.
#pragma once

#include <optional>
#include <string>

namespace tolvane {

struct ScriptHostStart {
  std::string program;     // the Script Host to run
  std::string parameters;  // the script, as given, then the other parameters
};

// For an "open" of a ".vbs" file (the file quoted or not) when this program runs under WOW64:
// the 32-bit Script Host of `systemFolder` ("C:\Windows\", with its trailing backslash) with the
// file as its parameter. Nothing otherwise: the shell opens the file as it is.
std::optional<ScriptHostStart> ScriptHostFor(const std::string& verb, const std::string& file,
                                             const std::string& parameters, bool underWow64,
                                             const std::string& systemFolder);

}  // namespace tolvane
