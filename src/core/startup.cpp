#include "core/startup.h"

#include "base/path.h"
#include "base/text.h"
#include "cadlink/cad_watch.h"
#include "cadlink/posting.h"
#include "core/app.h"
#include "core/command_box_layout.h"
#include "core/subsystem_windows.h"
#include "input/command_box.h"
#include "input/key_map.h"
#include "tables/popup_menu.h"
#include "core/guard.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/tray_menu.h"
#include "macro/shell_runner.h"

namespace tolvane {
namespace {

constexpr char kSystemSection[] = "System";
constexpr char kShowHelloKey[] = "TvShowHello";

void ComputeFolders(App& app) {
  app.AppFolder = EnsureTrailingBackslash(app.host.process.ExecutableFolder());
  app.LocalFolder = app.AppFolder + "LocalFiles\\";
  app.CommonFolder = app.AppFolder + "CommonFiles\\";
  app.TempFolder = app.AppFolder + "Temporary\\";
  app.LocalIniPath = app.LocalFolder + "LocalSettings.ini";
  app.CommonIniPath = app.CommonFolder + "CommonSettings.ini";
  app.LayerFilePath = app.CommonFolder + "Layer.bin";
  app.SmenuFilePath = app.CommonFolder + "Smenu.bin";
  app.ini.SetCommonIniPath(app.CommonIniPath);
}

// The component's refusal: the message, the home page on Yes, then the end of the program.
void RefuseToRun(App& app, const std::string& message) {
  int answer = app.host.ui.MessageBox(message, app.AppTitle, mb::kCritical | mb::kYesNo);
  if (answer == mb::kYes) OpenUrl(app.host.shell, messages::kHomePageUrl);
}

bool CreateRemoteBody(App& app) {
  std::string version;
  try {
    app.RemoteBody = app.host.remoteBodies.Create(messages::kComponentProgId);
    version = app.RemoteBody->Version();
  } catch (const std::exception& error) {
    app.RemoteBody.reset();
    std::string refusal = std::string(messages::kComponentNotRegistered) + error.what();
    if (const auto* otherBitness = dynamic_cast<const ComponentOfOtherBitness*>(&error)) {
      refusal += messages::ComponentOfOtherBitnessRemedy(otherBitness->RegisteredBits());
    }
    RefuseToRun(app, refusal);
    return false;
  }
  if (version < messages::kLowestComponentVersion) {
    app.RemoteBody.reset();
    RefuseToRun(app, messages::kComponentTooOld);
    return false;
  }
  return true;
}

void GreetOrBuildKeyMap(App& app) {
  std::int16_t shown = 0;
  app.ini.ReadIni(kSystemSection, kShowHelloKey, shown, app.LocalIniPath);
  // A local file that exists but cannot be read is not a first run.
  if (shown != 0 || app.ini.CouldNotRead(app.LocalIniPath)) {
    BuildKeyMap(app);
    return;
  }
  app.ini.WriteIni(kSystemSection, kShowHelloKey, 1, app.LocalIniPath);
  int answer = app.host.ui.MessageBox(messages::kFirstRunGreeting, app.AppTitle,
                                      mb::kInformation | mb::kYesNo);
  if (answer == mb::kYes) {
    app.subsystemWindows.RunKeyMapLearning(app);
  } else {
    BuildKeyMap(app);
  }
}

void PrepareScriptEngine(App& app) {
  try {
    std::unique_ptr<ScriptEngine> engine = app.host.scriptEngines.Create();
    engine->SetLanguage("VBScript");
    app.ScriptEngine = std::move(engine);
  } catch (const std::exception&) {
    app.host.ui.MessageBox(messages::kScriptControlMissing, app.AppTitle, mb::kExclamation);
    ShellOpenFile(app, app.AppFolder + "Readme.txt", kShowNormal, "open");
  }
}

void StartCadSearch(App& app) {
  Scheduler& scheduler = app.host.scheduler;
  app.timSearchAcad = scheduler.CreateTimer(
      "timSearchAcad", [&app] { RunGuarded([&] { SearchTick(app); }); });
  app.timDestroyAcad = scheduler.CreateTimer(
      "timDestroyAcad", [&app] { RunGuarded([&] { AliveTick(app); }); });
  app.timDestroyAcad->SetInterval(static_cast<std::uint32_t>(app.settings.TvSearchAcadInterval));
  app.timSearchAcad->SetInterval(1);
  app.timSearchAcad->SetEnabled(true);
}

}  // namespace

bool Startup(App& app, CommandBoxView& commandBox) {
  Host& host = app.host;
  if (!host.process.AcquireSingleInstance()) return false;

  app.TwipsPerPixelX = host.desktop.TwipsPerPixelX();
  app.TwipsPerPixelY = host.desktop.TwipsPerPixelY();
  app.AppTitle = messages::kProductName;
  app.DialogBusy = false;
  app.ButtonsSwapped = host.desktop.ButtonsSwapped();

  app.QuitWithCad = InStr(UCase(host.process.CommandLine()), "/Q") > 0;

  ComputeFolders(app);
  host.files.CreateFolder(app.TempFolder);

  if (!CreateRemoteBody(app)) return false;

  host.ui.SetBusyPointer(true);
  app.commandBox = &commandBox;
  LayOutCommandBox(commandBox);
  LoadSettings(app);
  BuildTrayMenus(app);
  SetTrayMenuChecks(app);
  GreetOrBuildKeyMap(app);
  FillCommandList(app);
  RefreshPopupMenu(app);
  PrepareScriptEngine(app);
  AddIcon(app);
  CreatePostingTimers(app);
  CreatePopupTimer(app);
  StartCadSearch(app);
  host.ui.SetBusyPointer(false);
  return true;
}

void UnloadMainWindow(App& app) {
  // The program may end while an editor is open (the CAD closed under "/Q", the session ends):
  // what the editor holds is stored before anything goes.
  app.subsystemWindows.CloseOpenDialogs(app);
  app.CadMainWindow = 0;
  app.CadThreadId = 0;
  if (app.timSearchAcad) app.timSearchAcad->SetEnabled(false);
  app.host.whkAcad.SwitchOff();
  DeleteIcon(app);
  app.subsystemWindows.UnloadOtherWindows(app);
  app.host.process.End();
}

}  // namespace tolvane
