#include "macro/run_command.h"

#include "base/text.h"
#include "cadlink/cad_watch.h"
#include "core/app.h"
#include "macro/macro_parser.h"
#include "macro/script_writer.h"
#include "macro/shell_runner.h"
#include "tables/popup_menu.h"

namespace tolvane {
namespace {

constexpr std::int32_t kExclamation = 48;

MacroMessage ComponentMessage(App& app) {
  return [&app](const std::string& text, const std::string& title) {
    app.RemoteBody->acShowMessage(text, kExclamation, title);
  };
}

// Opened documents keep the focus; programs and scripts do not count as documents.
bool OpensADocument(const std::string& file) {
  // Compares the last four characters case-insensitively, so ".exe" and ".Vbs" also count as
  // programs.
  std::string extension = UCase(Right(file, 4));
  return extension != ".EXE" && extension != ".VBS";
}

bool OpenCommonFile(App& app, const std::string& file) {
  ShellOpenFile(app, app.CommonFolder + file, kShowNormal, "open");
  return OpensADocument(file);
}

std::string CutComment(const std::string& command) {
  long opener = InStr(command, "<!--");
  // Only a comment closed by "-->" is cut, taking everything from "<!--" on. For example, "LINE
  // <!-- note -->" becomes "LINE ".
  if (opener > 0 && InStr(command, "-->", opener + 4) > 0) return Left(command, opener - 1);
  return command;
}

bool IsRepeatable(const std::string& command) {
  std::string first = Left(command, 1);
  // Commands calling $CALL are never remembered, so a toolbox call does not replace the last
  // command.
  return Len(command) >= 3 && (first == "^" || first == "_" || first == "$" || first == "\\") &&
         InStr(UCase(command), "$CALL") == 0;
}

// A plain command's closing blank or "^M" goes to the component as one NUL character.
std::string WithClosingNul(std::string command) {
  const std::string nul(1, '\0');
  // "LINE " becomes "LINE" + NUL, and so does "LINE^m".
  if (Right(command, 1) == " ") command = Left(command, Len(command) - 1) + nul;
  if (UCase(Right(command, 2)) == "^M") command = Left(command, Len(command) - 2) + nul;
  return command;
}

std::string RegisteredFileName(const std::string& command) {
  // Searching from 3 skips the leading "\". For "\a.dwg[Title]", "[" stands at 7 and the file name
  // is Mid(2, 5) = "a.dwg".
  long caption = InStr(command, "[", 3);
  return caption == 0 ? Mid(command, 2) : Mid(command, 2, caption - 2);
}

void ShowToolBoxByCall(App& app) {
  SubsystemWindows& windows = app.subsystemWindows;
  if (windows.ToolBoxOpen(app)) {
    if (windows.ToolBoxMinimized(app)) {
      windows.RestoreToolBox(app);
    } else {
      windows.MinimizeToolBox(app);
      // The toolbox is docked on the CAD's monitor.
      Rect work = app.host.desktop.WorkAreaOf(app.CadMainWindow);
      Rect bounds = windows.ToolBoxBounds(app);
      windows.MoveToolBox(app, work.right * app.TwipsPerPixelX - (bounds.right - bounds.left),
                          work.bottom * app.TwipsPerPixelY - (bounds.bottom - bounds.top));
      app.RemoteBody->acSetWindowState(2);
    }
  } else if (app.CadMainWindow != 0) {
    windows.ShowToolBox(app);
    app.settings.TvShowToolBox = 1;
    app.ini.WriteIni(kPropertiesSection, "TvShowToolBox", "1");
    app.actMain.GetBand(kPopTrayBand).SetChecked("ShowToolBox", true);
  } else {
    return;
  }
  // Reached after showing, restoring or minimising the toolbox.
  if (app.CadMainWindow != 0) ActivateCad(app);
}

// A $CALL standing alone. False when its target is not built in and it runs as a script.
bool CallDirectly(App& app, const MacroPiece& call, const MacroMessage& show) {
  MacroArguments arguments;
  arguments.SplitArguments(call.Arguments);
  // A bad argument still counts as handled: the message was shown and no script runs.
  if (!arguments.CheckArgument(1, "CALL", true, show)) return true;
  std::string target = UCase(arguments[1]);
  SubsystemWindows& windows = app.subsystemWindows;
  if (target == "TB_SHOW") {
    ShowToolBoxByCall(app);
  } else if (target == "PM_SHOW") {
    if (app.CadMainWindow != 0) PopUpBand(app, kPopMainBand);
  } else if (target == "SM_PAGE" || target == "LA_PAGE") {
    // The page or layer group changes only while the toolbox is open.
    if (windows.ToolBoxOpen(app) && arguments.CheckArgument(2, "CALL", true, show)) {
      if (target == "SM_PAGE") {
        windows.ChangeScreenMenuPage(app, arguments[2]);
      } else {
        windows.ChangeLayerGroup(app, arguments[2]);
      }
    }
  } else {
    // An unknown target goes on to the generated script.
    return false;
  }
  return true;
}

bool OpenDirectly(App& app, const MacroPiece& open, const MacroMessage& show) {
  MacroArguments arguments;
  arguments.SplitArguments(open.Arguments);
  if (!arguments.CheckArgument(1, "OPEN", true, show)) return false;
  return OpenCommonFile(app, arguments[1]);
}

bool RunParsed(App& app, const ParsedMacro& parsed, bool edit, const MacroMessage& show) {
  const std::vector<MacroPiece>& pieces = parsed.pieces;
  bool anyFunction = false;
  for (const MacroPiece& piece : pieces) anyFunction = anyFunction || piece.IsFunction;
  if (!anyFunction) {
    // Posted without WithClosingNul, unlike the plain path in RunCommand.
    app.RemoteBody->acPostCommand(pieces.front().Text);
    return false;
  }
  if (pieces.size() == 1 && pieces[0].Text == "OPEN") return OpenDirectly(app, pieces[0], show);
  const MacroPiece& last = pieces.back();
  // Only the last piece is checked, so a $CALL in any earlier piece goes to the script.
  if (last.IsFunction && last.Text == "CALL") {
    if (pieces.size() > 1) {
      show("埋め込みスクリプト $CALL はコマンドの先頭にしか使えません。", app.AppTitle);
      return false;
    }
    // An unknown $CALL target goes on to the generated script.
    if (CallDirectly(app, last, show)) return false;
  }
  RunEmbeddedScript(app, parsed, edit, show);
  return false;
}

}  // namespace

bool RunCommand(App& app, std::string command, bool edit) {
  // The whole command is replaced; with nothing remembered it is empty and returns false.
  if (Left(command, 7) == "$REPEAT") command = app.LastCommand;
  if (command.empty()) return false;
  command = CutComment(command);
  if (command.empty()) return false;  // nothing but a comment
  if (IsRepeatable(command)) app.LastCommand = command;

  if (Left(command, 1) == "\\") return OpenCommonFile(app, RegisteredFileName(command));
  if (UCase(Left(command, 7)) == "HTTP://") {
    OpenUrl(app.host.shell, command);
    return true;
  }
  if (InStr(command, "$") == 0) {
    app.RemoteBody->acPostCommand(WithClosingNul(command));
    return false;
  }
  MacroMessage show = ComponentMessage(app);
  std::optional<ParsedMacro> parsed = ParseMacro(command, app.AppTitle, show);
  // A parse failure has already shown its message and answers false.
  return parsed && RunParsed(app, *parsed, edit, show);
}

}  // namespace tolvane
