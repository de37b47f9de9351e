#include "cadlink/posting.h"

#include "cadlink/prompt_state.h"
#include "core/app.h"
#include "core/guard.h"
#include "input/direction.h"
#include "macro/run_command.h"

namespace tolvane {
namespace {

constexpr std::uint32_t kLeftButtonDown = 513;
// The marker of a message the program posts itself, plus the left-button flag.
constexpr std::uintptr_t kMarkedLeftButton = 257;
// The option wait polls without yielding; it gives up after this long rather than hold the
// program's thread forever when the user does nothing at all.
constexpr std::uint32_t kLongestOptionWait = 60000;

void OnPostCommand(App& app) {
  app.timPostCommand->SetEnabled(false);
  RunCommand(app, app.PendingCommand, false);
}

void OnWaitOption(App& app) {
  app.timWaitOption->SetEnabled(false);
  Desktop& desktop = app.host.desktop;
  std::string startPrompt = GetPromptState(app).prompt;
  Point start = desktop.CursorPosition();
  std::uint32_t started = desktop.TickCount();
  for (;;) {
    if (Distance(desktop.CursorPosition(), start) > app.settings.TvMouseGestureSensitive) {
      RunCommand(app, "\b" + app.PendingCommand, false);
      return;
    }
    PromptState state = GetPromptState(app);
    if (state.prompt != startPrompt || state.typedLength > 1) return;
    if (desktop.TickCount() - started > kLongestOptionWait) return;
  }
}

void OnZoomWindow(App& app) {
  app.timZoomWindow->SetEnabled(false);
  RunCommand(app, "'ZOOM W ", false);
  app.host.desktop.PostMessage(app.zoom.view, kLeftButtonDown, kMarkedLeftButton,
                               app.zoom.dragDownLParam);
  app.zoom.pending = true;
}

std::unique_ptr<Timer> OneShot(App& app, const char* name, void (*onTick)(App&)) {
  auto timer = app.host.scheduler.CreateTimer(name, [&app, onTick] {
    RunGuarded([&] { onTick(app); });
  });
  timer->SetInterval(1);
  return timer;
}

}  // namespace

void CreatePostingTimers(App& app) {
  app.timPostCommand = OneShot(app, "timPostCommand", OnPostCommand);
  app.timWaitOption = OneShot(app, "timWaitOption", OnWaitOption);
  app.timZoomWindow = OneShot(app, "timZoomWindow", OnZoomWindow);
}

void PostCommand(App& app, const std::string& command) {
  app.PendingCommand = command;
  app.timPostCommand->SetEnabled(true);
}

void StartOptionWait(App& app) { app.timWaitOption->SetEnabled(true); }

void StartZoomWindow(App& app, WindowHandle view, std::intptr_t dragDownLParam) {
  app.zoom.view = view;
  app.zoom.dragDownLParam = dragDownLParam;
  app.timZoomWindow->SetEnabled(true);
}

}  // namespace tolvane
