/*
 * Routes a click on a tray or popup menu tool to its action by the tool's name, then decides
 * whether focus goes back to the CAD. Dispatch matches the name and calls one handler, and each
 * handler returns a Then. OnMainToolClick activates the CAD only for ActivateCad, and only while a
 * CAD main window is known. Each setting toggle updates memory, the settings file and the matching
 * check mark together. Modal work runs inside a DialogScope, which raises DialogBusy and restores
 * the earlier value when the scope ends.
 */
#include "core/tool_click.h"

#include "base/menu_model.h"
#include "base/number.h"
#include "base/text.h"
#include "cadlink/cad_watch.h"
#include "core/app.h"
#include "core/messages.h"
#include "core/startup.h"
#include "core/version.h"
#include "input/command_box.h"
#include "input/hook_dispatch.h"
#include "macro/run_command.h"
#include "macro/shell_runner.h"
#include "tables/popup_menu.h"

namespace tolvane {
namespace {

// Tab index counted from 0; the properties dialog accepts 0 to 3 and opens out-of-range values on
// tab 0.
constexpr int kExecutableTab = 3;
constexpr std::int32_t kInformation = 64;

// How a tool's action ends: with the focus handed back to the CAD, or left where it went.
enum class Then { ActivateCad, LeaveFocus };

Then ChangeFontSize(App& app, const std::string& tool) {
  Band& band = app.actMain.GetBand("PopFontSize");
  // Clears the mark of the size held before (size 9 gives "FontSize09"), then marks the clicked
  // tool; the names carry two digits, which is why Dispatch requires a length of 10.
  band.SetChecked("FontSize" + Digits(app.settings.TvToolBoxFontSize, 2), false);
  band.SetChecked(tool, true);
  // The last two characters are the size: "FontSize07" stores 7 and "FontSize00" stores 0.
  app.settings.TvToolBoxFontSize = static_cast<std::int32_t>(Val(Right(tool, 2)));
  app.ini.WriteIni(kPropertiesSection, "TvToolBoxFontSize", app.settings.TvToolBoxFontSize,
                   app.LocalIniPath);
  app.subsystemWindows.ApplyToolBoxFont(app);
  return Then::ActivateCad;
}

Then ChangeAlignment(App& app, bool right) {
  app.settings.TvToolBoxAlign = right ? 1 : 0;
  Band& band = app.actMain.GetBand("PopAlign");
  band.SetChecked("AlignLeft", !right);
  band.SetChecked("AlignRight", right);
  app.ini.WriteIni(kPropertiesSection, "TvToolBoxAlign", app.settings.TvToolBoxAlign);
  app.subsystemWindows.AlignToolBox(app);
  return Then::ActivateCad;
}

Then ToggleToolBox(App& app) {
  Settings& settings = app.settings;
  if (settings.TvShowToolBox == 0) {
    settings.TvShowToolBox = 1;
    // The setting turns on even with no CAD window; the toolbox is shown only when one is known.
    if (app.CadMainWindow != 0) app.subsystemWindows.ShowToolBox(app);
  } else {
    app.subsystemWindows.UnloadToolBox(app);
    // Closing the toolbox turns the setting off; without a toolbox open it is turned off here.
    settings.TvShowToolBox = 0;
  }
  app.ini.WriteIni(kPropertiesSection, "TvShowToolBox", settings.TvShowToolBox);
  app.actMain.GetBand(kPopTrayBand).SetChecked("ShowToolBox", settings.TvShowToolBox == 1);
  return Then::ActivateCad;
}

Then ToggleOptionWatch(App& app) {
  Settings& settings = app.settings;
  settings.TvDetectCommandOption = settings.TvDetectCommandOption == 0 ? 1 : 0;
  app.ini.WriteIni(kPropertiesSection, "TvDetectCommandOption", settings.TvDetectCommandOption);
  app.actMain.GetBand("PopToolBox")
      .SetChecked("DetectCommandOption", settings.TvDetectCommandOption == 1);
  return Then::ActivateCad;
}

// A table editor or the settings, modal, with the CAD search, hook and tray quiet meanwhile.
Then OpenDialog(App& app, const std::string& tool) {
  DialogScope dialog(app);
  BusyPointer pointer(app.host.ui);
  SubsystemWindows& windows = app.subsystemWindows;
  if (tool == "SurgeKey") {
    windows.OpenSurgeKeyEditor(app);
  } else if (tool == "ShortCmd") {
    windows.OpenShortCmdEditor(app);
    FillCommandList(app);
  } else if (tool == "Popup") {
    if (windows.OpenPopupEditor(app)) RefreshPopupMenu(app);
  } else {
    windows.OpenProperties(app, 0);
  }
  return Then::ActivateCad;
}

Then OpenBatch(App& app) {
  std::string executable = CadExecutable(app);
  // Only a path ending in ".exe", in any letter case, passes; otherwise the properties dialog
  // opens on its executable tab and no batch runs.
  if (executable.empty() || UCase(Right(executable, 4)) != ".EXE") {
    app.host.ui.MessageBox(
        "AutoCAD実行ファイルへのパスが設定されていません。\r\n"
        "設定画面を表示しますのでパスを入力後、再操作して下さい。",
        app.AppTitle, mb::kExclamation);
    DialogScope dialog(app);
    app.subsystemWindows.OpenProperties(app, kExecutableTab);
    return Then::ActivateCad;
  }
  DialogScope dialog(app);
  if (app.CadMainWindow != 0) app.RemoteBody->acSetWindowState(0);
  // If the batch window opens, focus stays with it; if it does not, focus goes back to the CAD.
  return app.subsystemWindows.OpenBatch(app) ? Then::LeaveFocus : Then::ActivateCad;
}

// "Tolvane 1.0.0" and "Halyard 3.1.1", the component's version read as three digits.
Then ShowVersion(App& app) {
  std::string digits = Left(app.RemoteBody->Version(), 3);
  std::vector<std::string> parts;
  // Each of the first three characters becomes one part, so a version text beginning "311" shows
  // as "3.1.1"; a shorter text gives fewer parts.
  for (long i = 1; i <= Len(digits); ++i) parts.push_back(Mid(digits, i, 1));
  std::string text = std::string(messages::kProductName) + " " + kVersionText + "\r\nHalyard " +
                     Join(parts, ".");
  // The CAD is activated here, before its message is shown, so the handler returns LeaveFocus.
  if (app.CadMainWindow != 0) ActivateCad(app);
  app.RemoteBody->acShowMessage(text, kInformation, "バージョン表示");
  return Then::LeaveFocus;
}

Then Dispatch(App& app, const Tool& tool) {
  const std::string& name = tool.name;
  // The length test keeps the "FontSize" submenu entry out of this branch, since it has only 8
  // characters.
  if (Left(name, 8) == "FontSize" && Len(name) == 10) return ChangeFontSize(app, name);
  if (name == "AlignLeft" || name == "AlignRight") return ChangeAlignment(app, name == "AlignRight");
  if (name == "ShowToolBox") return ToggleToolBox(app);
  if (name == "DetectCommandOption") return ToggleOptionWatch(app);
  if (name == "SurgeKey" || name == "ShortCmd" || name == "Popup" || name == "Properties") {
    return OpenDialog(app, name);
  }
  if (name == "Batch") return OpenBatch(app);
  if (name == "Help") {
    ShellOpenFile(app, app.AppFolder + "Tolvane.chm", kShowMaximized, "open");
    return Then::ActivateCad;
  }
  if (name == "Homepage") {
    OpenUrl(app.host.shell, messages::kHomePageUrl);
    return Then::LeaveFocus;
  }
  if (name == "Version") return ShowVersion(app);
  if (name == "Quit") {
    UnloadMainWindow(app);
    return Then::LeaveFocus;
  }
  // Any other tool runs its own command; "Cancel" and tools without a command only give focus back
  // to the CAD.
  if (name != "Cancel" && !tool.command.empty()) RunCommand(app, tool.command, false);
  return Then::ActivateCad;
}

}  // namespace

DialogScope::DialogScope(App& app) : app_(app), wasBusy_(app.DialogBusy) {
  // The earlier value is kept so that a nested scope restores the outer scope's busy state instead
  // of clearing it.
  app_.DialogBusy = true;
  UpdateHookInterest(app_);
}

DialogScope::~DialogScope() {
  app_.DialogBusy = wasBusy_;
  UpdateHookInterest(app_);
}

void OnMainToolClick(App& app, const Tool& tool) {
  // Quit, Homepage, Version and a batch window that opens return LeaveFocus, so the activation
  // here is skipped for them.
  if (Dispatch(app, tool) == Then::ActivateCad && app.CadMainWindow != 0) ActivateCad(app);
}

}  // namespace tolvane
