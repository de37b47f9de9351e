/*
 * Decides whether a shell "open" of a script must go to the 32-bit Script Host instead, by
 * checking the verb, the extension and whether the program runs under WOW64. When it must, it
 * builds that host's command line.
 */
#include "win32/script_host_choice.h"

#include "base/text.h"

namespace tolvane {
namespace {

std::string Unquoted(const std::string& file) {
  if (file.size() >= 2 && file.front() == '"' && file.back() == '"') {
    return file.substr(1, file.size() - 2);
  }
  return file;
}

}  // namespace

std::optional<ScriptHostStart> ScriptHostFor(const std::string& verb, const std::string& file,
                                             const std::string& parameters, bool underWow64,
                                             const std::string& systemFolder) {
  std::string path = UCase(Unquoted(file));
  // The verb and path are upper-cased before comparing, so "open" and "a.vbs" match as well.
  if (!underWow64 || UCase(verb) != "OPEN" || !path.ends_with(".VBS")) return std::nullopt;
  // The file is quoted again whether or not it came quoted, so a path with spaces stays a single
  // parameter ahead of the others.
  std::string quoted = '"' + Unquoted(file);
  quoted += '"';
  return ScriptHostStart{systemFolder + "SysWOW64\\wscript.exe",
                         parameters.empty() ? quoted : quoted + " " + parameters};
}

}  // namespace tolvane
