// The one place that starts other programs or documents: web pages, files by shell verb, the
// user's script editor, and the program associated with drawing files.
#pragma once

#include <string>

namespace tolvane {

struct App;
class Shell;

inline constexpr int kShowNormal = 1;
inline constexpr int kShowMaximized = 3;

// Opens a URL or document with the shell's "open" verb; the result is not examined.
void OpenUrl(Shell& shell, const std::string& target);
// Opens a file with a verb ("open", "edit"); a ".vbs" file to edit goes to the configured editor.
// Nothing is reported: a missing file or association leaves nothing open.
void ShellOpenFile(App& app, const std::string& path, int showCommand, const std::string& verb);
// The short (8.3) form of an existing path, quotes removed; empty when the path does not exist.
std::string GetShortPath(Shell& shell, const std::string& path);
// The path in double quotes, as a command line takes it: on a volume without short names the
// "short" path is the long one, blanks and all.
std::string Quoted(const std::string& path);
// The program associated with ".dwg" files, or empty text.
std::string FindCadExecutable(App& app);
// The CAD's executable as configured ("TvAcadExePath") or, when none is, the program associated
// with drawing files; empty text when neither is known.
std::string CadExecutable(App& app);

}  // namespace tolvane
