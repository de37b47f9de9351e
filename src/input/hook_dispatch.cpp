#include "input/hook_dispatch.h"

#include <utility>

#include "cadlink/posting.h"
#include "core/app.h"
#include "input/key_handler.h"
#include "input/mouse_handler.h"

namespace tolvane {
namespace {

constexpr std::uint32_t kKeyDown = 256;
constexpr std::uint32_t kKeyUp = 257;
constexpr int kShift = 16;
constexpr int kControl = 17;
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

void Dispatch(App& app, HookMessage& message) {
  if (message.message == kKeyDown || message.message == kKeyUp) {
    OnKeyMessage(app, message);
  } else {
    OnMouseMessage(app, message);
  }
}

// What the offer asked for never happens, and the message passes as it came.
void Withdraw(App& app, std::uint32_t offer, HookMessage& message, const HookMessage& offered) {
  WithdrawPosts(app, offer);
  if (app.offers.popupBy == offer) app.timShowPopup->SetEnabled(false);
  message = offered;
}

}  // namespace

void OnHookMessage(App& app, HookMessage& message) {
  if (app.DialogBusy) return;
  OfferTracking& offers = app.offers;
  if (++offers.lastOffer == 0) offers.lastOffer = 1;  // 0 stands for no offer
  std::uint32_t offer = offers.lastOffer;
  // A slow answer lets the next offer in meanwhile (the CAD gave up on this one), so they nest.
  std::uint32_t outer = std::exchange(offers.answering, offer);
  const HookMessage offered = message;
  try {
    Dispatch(app, message);
  } catch (...) {
    offers.answering = outer;
    Withdraw(app, offer, message, offered);
    throw;
  }
  offers.answering = outer;
  // A message swallowed or changed that the CAD has taken as it was after all: what the answer
  // asked for instead would come on top of it. One let pass may go with what it asked for.
  bool replaced = message.message != offered.message || message.wParam != offered.wParam;
  if (replaced && !app.host.windowHook.OfferAwaited()) Withdraw(app, offer, message, offered);
}

bool IsDrawingView(App& app, WindowHandle window) {
  Desktop& desktop = app.host.desktop;
  WindowHandle mdi = desktop.Parent(desktop.Parent(window));
  return mdi != 0 && mdi == app.CadMdiClient && desktop.Parent(mdi) == app.CadMainWindow;
}

bool ShiftDown(App& app) { return app.host.desktop.KeyDown(kShift); }
bool CtrlDown(App& app) { return app.host.desktop.KeyDown(kControl); }

bool LogicalLeftDown(App& app) {
  return app.host.desktop.KeyDown(app.ButtonsSwapped ? kRightButton : kLeftButton);
}

bool LogicalRightDown(App& app) {
  return app.host.desktop.KeyDown(app.ButtonsSwapped ? kLeftButton : kRightButton);
}

bool DragButtonDown(App& app) {
  return app.settings.TvSwapDragButton != 0 ? LogicalRightDown(app) : LogicalLeftDown(app);
}

}  // namespace tolvane
