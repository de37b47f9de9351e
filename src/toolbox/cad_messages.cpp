/*
 * Both show the text through the CAD's RemoteBody with the warning icon and title; only
 * ConfirmInCad reports OK.
 */
#include "toolbox/cad_messages.h"

#include "core/app.h"

namespace tolvane {

bool ConfirmInCad(App& app, const std::string& text) {
  return app.RemoteBody->acShowMessage(text, mb::kExclamation | mb::kOkCancel, app.AppTitle) ==
         mb::kOk;
}

void WarnInCad(App& app, const std::string& text) {
  app.RemoteBody->acShowMessage(text, mb::kExclamation, app.AppTitle);
}

}  // namespace tolvane
