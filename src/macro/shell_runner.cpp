/*
 * Starts documents and programs through the Shell port. ShellOpenFile tries the configured editor
 * for a .vbs to edit, then the shell verb, retrying edit as open when nothing is associated; paths
 * go out short and quoted.
 */
#include "macro/shell_runner.h"

#include "base/text.h"
#include "core/app.h"

namespace tolvane {
namespace {

constexpr long kPathBufferSize = 516;
constexpr long kNoAssociation = 31;
constexpr long kShellSuccessAbove = 32;

// Only when an editor is configured, the verb is edit in any case and the path ends in .vbs; a
// false start lets the shell verb try instead.
bool StartEditor(App& app, const std::string& path, const std::string& verb) {
  std::string editor;
  app.ini.ReadIni(kPropertiesSection, "TvEditorPath", editor, app.LocalIniPath);
  if (editor.empty() || UCase(verb) != "EDIT" || UCase(Right(path, 4)) != ".VBS") return false;
  Shell& shell = app.host.shell;
  return shell.StartProcess(Quoted(GetShortPath(shell, editor)) + " " +
                            Quoted(GetShortPath(shell, path)));
}

}  // namespace

void OpenUrl(Shell& shell, const std::string& target) {
  shell.Execute(0, "open", target, "", "", kShowNormal);
}

void ShellOpenFile(App& app, const std::string& path, int showCommand, const std::string& verb) {
  if (StartEditor(app, path, verb)) return;
  Shell& shell = app.host.shell;
  std::string file = Quoted(GetShortPath(shell, path));
  long result = shell.Execute(shell.DesktopWindow(), verb, file, "", "", showCommand);
  // A file with no program associated for edit is still opened with open.
  if (UCase(verb) == "EDIT" && result == kNoAssociation) {
    shell.Execute(shell.DesktopWindow(), "open", file, "", "", showCommand);
  }
}

std::string GetShortPath(Shell& shell, const std::string& path) {
  return UpToNul(shell.ShortPathName(Replace(path, "\"", ""), kPathBufferSize));
}

std::string Quoted(const std::string& path) {
  std::string quoted = "\"";
  quoted += path;
  quoted += '"';
  return quoted;
}

std::string FindCadExecutable(App& app) {
  Shell& shell = app.host.shell;
  // The lookup needs an existing file, so an empty .dwg is written first; a result above 32 means
  // a program was found.
  std::string probe = app.TempFolder + "FindExecutable.dwg";
  app.host.files.WriteBytes(probe, "");
  std::string executable;
  long result = shell.FindExecutable(probe, app.TempFolder, executable);
  return result > kShellSuccessAbove ? UpToNul(executable) : std::string();
}

std::string CadExecutable(App& app) {
  const std::string& configured = app.settings.TvAcadExePath;
  return configured.empty() ? FindCadExecutable(app) : configured;
}

}  // namespace tolvane
