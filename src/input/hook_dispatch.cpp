#include "input/hook_dispatch.h"

#include <utility>

#include "cadlink/posting.h"
#include "core/app.h"
#include "core/settings.h"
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
    UpdateHookInterest(app);
    throw;
  }
  offers.answering = outer;
  // A message swallowed or changed that the CAD has taken as it was after all: what the answer
  // asked for instead would come on top of it. One let pass may go with what it asked for.
  bool replaced = message.message != offered.message || message.wParam != offered.wParam;
  if (replaced && !app.host.whkAcad.OfferAwaited()) Withdraw(app, offer, message, offered);
  // Before the answer goes back: the CAD's next message already meets what this one started.
  UpdateHookInterest(app);
}

std::uint32_t HookInterest(const Settings& settings, const KeyTracking& keys,
                           const DragTracking& drag, bool dialogBusy) {
  if (dialogBusy) return 0;
  bool keyClick = settings.TvUseKeyClick == 1;
  bool explicitOrtho = settings.TvUseExplicitOrtho != 0;
  bool dragGesture = settings.TvUseDragGesture != 0;
  bool shake = settings.TvUseMouseGesture != 0;
  // Every key-down, whatever the settings: the ".." shortcut and the keys held back behind posts
  // need them. The double click's replay and the program's own clicks pass through the handler.
  std::uint32_t interest = kOfferKeyDowns | kOfferClickReplays;
  // A key click is timed up to its key's release; any release ends Ctrl's hold for ortho.
  if (keyClick || explicitOrtho) interest |= kOfferKeyUps;
  // The drag button starts a drag and holds a shake back; the other button opens the popup menu.
  if (dragGesture || shake || settings.TvUsePopupMenu != 0) interest |= kOfferButtons;
  // Moves: a shake at any time, ortho while Ctrl is held for it, a drag until it has fired.
  if (shake || (explicitOrtho && keys.CtrlOrthoActive) ||
      (dragGesture && drag.DragButtonDown && !drag.DragFired)) {
    interest |= kOfferMouseMoves;
  }
  return interest;
}

void UpdateHookInterest(App& app) {
  auto current = [&app] {
    return HookInterest(app.settings, app.keys, app.drag, app.DialogBusy);
  };
  std::uint32_t interest = current();
  std::uint32_t& told = app.offers.interest;
  if (interest == told) return;
  // Releases and presses that went unoffered meanwhile are not known: a key or button that was
  // held then is taken as let go, as if nothing had been pressed.
  std::uint32_t gained = interest & ~told;
  if (gained & kOfferKeyUps) {
    app.keys.LastKeyDownVk = 0;
    app.keys.CtrlOrthoActive = false;
  }
  if (gained & kOfferButtons) {
    app.drag.DragButtonDown = false;
    app.drag.DragFired = false;
  }
  interest = current();
  app.host.whkAcad.SetInterest(interest);
  told = interest;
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
