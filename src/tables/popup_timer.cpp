/*
 * RequestPopup records the mode and tag in App and enables a 1 ms timer. The timer's tick first
 * disables itself, then shows the requested menu or command box. A second request made before the
 * tick replaces the first.
 */
#include "tables/popup_timer.h"

#include "core/app.h"
#include "core/guard.h"
#include "input/command_box.h"
#include "tables/popup_menu.h"

namespace tolvane {
namespace {

void OnShowPopup(App& app) {
  // Disabled first, so each request shows its popup once.
  app.timShowPopup->SetEnabled(false);
  switch (app.popupMode) {
    case PopupMode::MainMenu: PopUpBand(app, kPopMainBand); break;
    case PopupMode::TrayMenu: PopUpBand(app, kPopTrayBand); break;
    case PopupMode::CommandBox: OpenCommandBox(app, app.popupTag); break;
  }
}

}  // namespace

void CreatePopupTimer(App& app) {
  app.timShowPopup = app.host.scheduler.CreateTimer("timShowPopup", [&app] {
    RunGuarded([&] { OnShowPopup(app); });
  });
  app.timShowPopup->SetInterval(1);
}

void RequestPopup(App& app, PopupMode mode, const std::string& tag) {
  app.popupMode = mode;
  app.popupTag = tag;
  app.offers.popupBy = app.offers.answering;
  app.timShowPopup->SetEnabled(true);
}

}  // namespace tolvane
