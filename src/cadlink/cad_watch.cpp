#include "cadlink/cad_watch.h"

#include <optional>
#include <utility>

#include "base/path.h"
#include "core/app.h"
#include "core/guard.h"
#include "core/startup.h"
#include "input/command_box.h"
#include "input/hook_dispatch.h"
#include "macro/shell_runner.h"

namespace tolvane {
namespace {

constexpr std::int32_t kActivationTimeOut = 500;

// Names the file that failed: the hook library of either bitness, or the helper that sets the
// hooks of the other bitness.
std::string HookLibraryMessage(const HookLibraryError& error) {
  std::string problem = error.Found() ? "」を読み込めませんでした。" : "」が見つかりません。";
  PathParts file = SplitPath(error.Path());
  return "キー操作とマウス操作の受け取りに使うファイル「" + file.baseName + "." + file.extension +
         problem +
         "\r\nこのファイルは次の場所に必要です。\r\n\r\n" + error.Path() +
         "\r\n\r\nTolvaneを再インストールして下さい。";
}

void StartCadOnce(App& app) {
  std::string executable = CadExecutable(app);
  if (executable.empty()) return;
  ShellOpenFile(app, GetShortPath(app.host.shell, executable), kShowNormal, "open");
}

void Link(App& app) {
  RemoteBody& body = *app.RemoteBody;
  app.CadThreadId = body.MainWindowThreadID();
  app.host.whkAcad.SwitchOn(app.CadThreadId, [&app](HookMessage& message) {
    RunGuarded([&] { OnHookMessage(app, message); });
  });
  app.host.sbcAcad.Watch(app.CadMainWindow, [&app] {
    RunGuarded([&] { DestroyAcad(app); });
  });
  app.CadMdiClient = app.host.desktop.FindChild(app.CadMainWindow, "MDIClient");
  app.host.tray.Modify(TrayPicture::Linked);
  app.timSearchAcad->SetEnabled(false);
  app.timDestroyAcad->SetEnabled(true);
  if (app.settings.TvShowToolBox == 1) app.subsystemWindows.ShowToolBox(app);
}

void Search(App& app) {
  RemoteBody& body = *app.RemoteBody;
  if (body.Connect(std::nullopt)) {
    app.CadMainWindow = body.MainWindowHandle();
    if (app.CadMainWindow != 0) {
      Link(app);
    } else {
      app.host.whkAcad.SwitchOff();
    }
  } else if (!app.SearchDone && app.settings.TvAutoSyncAcad == 1) {
    StartCadOnce(app);
  }
}

}  // namespace

void SearchTick(App& app) {
  app.timSearchAcad->SetInterval(static_cast<std::uint32_t>(app.settings.TvSearchAcadInterval));
  if (app.DialogBusy) return;
  std::optional<HookLibraryError> unusableLibrary;
  try {
    Search(app);
  } catch (const HookLibraryError& error) {
    app.host.whkAcad.SwitchOff();
    unusableLibrary = error;
  } catch (const std::exception&) {
    app.host.whkAcad.SwitchOff();
  }
  app.SearchDone = true;
  // Once a run: the search goes on every tick, and links once the file is put back.
  if (unusableLibrary && !std::exchange(app.hookLibraryReported, true)) {
    app.host.ui.MessageBox(HookLibraryMessage(*unusableLibrary), app.AppTitle, mb::kExclamation);
  }
}

void AliveTick(App& app) {
  if (!app.host.desktop.IsWindow(app.CadMainWindow)) DestroyAcad(app);
}

void DetachCad(App& app) {
  app.CadMainWindow = 0;
  app.CadThreadId = 0;
  app.host.whkAcad.SwitchOff();
  app.host.sbcAcad.Watch(0, {});
  app.subsystemWindows.UnloadToolBox(app);
  app.host.tray.Modify(TrayPicture::Idle);
  app.timDestroyAcad->SetEnabled(false);
  app.timSearchAcad->SetEnabled(true);
}

void DestroyAcad(App& app) {
  DetachCad(app);
  if (app.QuitWithCad || (app.settings.TvAutoSyncAcad == 1 && !app.DialogBusy)) {
    UnloadMainWindow(app);
  }
}

void ActivateCad(App& app) {
  RemoteBody& body = *app.RemoteBody;
  std::int32_t saved = body.CommandTimeOut();
  body.SetCommandTimeOut(kActivationTimeOut);
  // The time-out goes back even when the activation fails; left at 500 ms it would cut short
  // every later wait of the component.
  try {
    body.acActivate();
  } catch (...) {
    body.SetCommandTimeOut(saved);
    throw;
  }
  body.SetCommandTimeOut(saved);
}

void HideAndActivate(App& app) {
  RunGuarded([&] {
    if (app.commandBox) app.commandBox->Close();
  });
  RunGuarded([&] { app.RemoteBody->acActivate(); });
}

}  // namespace tolvane
