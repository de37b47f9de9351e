#include "cadlink/posting.h"

#include <algorithm>
#include <deque>

#include "base/text.h"
#include "cadlink/prompt_state.h"
#include "core/app.h"
#include "core/guard.h"
#include "input/direction.h"
#include "macro/run_command.h"

namespace tolvane {
namespace {

constexpr std::uint32_t kLeftButtonDown = 513;
// The marker of a message the program posts itself, plus the left-button flag.
constexpr std::uintptr_t kMarkedLeftButton = kOwnClickMarker + 1;
// The option wait polls without yielding; it gives up after this long rather than hold the
// program's thread forever when the user does nothing at all.
constexpr std::uint32_t kLongestOptionWait = 60000;

void Carry(App& app, const PendingPost& post) {
  switch (post.kind) {
    case PendingPost::Kind::Command: RunCommand(app, post.text, false); break;
    case PendingPost::Kind::Text: TypeText(app, post.text); break;
    case PendingPost::Kind::Key:
      app.host.desktop.PostMessage(post.key.window, post.key.message, post.key.wParam,
                                   post.key.lParam | kOwnKeyBit);
      break;
  }
}

// Each post in turn, the first first; one that fails costs only itself. Posts made meanwhile (a
// message box of a command lets the hook run) join the end of the line.
void OnPostCommand(App& app) {
  app.timPostCommand->SetEnabled(false);
  while (!app.pendingPosts.empty()) {
    PendingPost post = std::move(app.pendingPosts.front());
    app.pendingPosts.pop_front();
    RunGuarded([&] { Carry(app, post); });
  }
}

void Enqueue(App& app, PendingPost post) {
  post.offer = app.offers.answering;
  app.pendingPosts.push_back(std::move(post));
  app.timPostCommand->SetEnabled(true);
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
  app.host.desktop.PostMessage(app.zoom.ZoomView, kLeftButtonDown, kMarkedLeftButton,
                               app.zoom.dragDownLParam);
  app.zoom.ZoomPending = true;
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
  std::deque<PendingPost>& posts = app.pendingPosts;
  if (!posts.empty() && posts.back().kind == PendingPost::Kind::Command) posts.pop_back();
  Enqueue(app, {PendingPost::Kind::Command, command, {}, 0});
}

void PostText(App& app, const std::string& characters) {
  Enqueue(app, {PendingPost::Kind::Text, characters, {}, 0});
}

void HoldBackKey(App& app, HookMessage& message) {
  Enqueue(app, {PendingPost::Kind::Key, {}, message, 0});
  message.message = 0;
}

bool PostsPending(const App& app) { return !app.pendingPosts.empty(); }

std::optional<std::string> PendingText(const App& app) {
  std::string text;
  for (const PendingPost& post : app.pendingPosts) {
    if (post.kind != PendingPost::Kind::Text) return std::nullopt;
    text += post.text;
  }
  return text;
}

void WithdrawPosts(App& app, std::uint32_t offer) {
  std::erase_if(app.pendingPosts, [offer](const PendingPost& post) { return post.offer == offer; });
  OfferTracking& offers = app.offers;
  if (offers.optionWaitBy == offer) app.timWaitOption->SetEnabled(false);
  if (offers.zoomBy == offer) app.timZoomWindow->SetEnabled(false);
}

void TypeText(App& app, const std::string& characters) {
  for (long at = 1; at <= Len(characters); ++at) {
    app.RemoteBody->acPostCommand(Mid(characters, at, 1));
  }
}

void StartOptionWait(App& app) {
  app.offers.optionWaitBy = app.offers.answering;
  app.timWaitOption->SetEnabled(true);
}

void StartZoomWindow(App& app, WindowHandle view, std::intptr_t dragDownLParam) {
  app.zoom.ZoomView = view;
  app.zoom.dragDownLParam = dragDownLParam;
  app.offers.zoomBy = app.offers.answering;
  app.timZoomWindow->SetEnabled(true);
}

}  // namespace tolvane
