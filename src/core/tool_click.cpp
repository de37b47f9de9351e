#include "core/tool_click.h"

#include "base/menu_model.h"
#include "cadlink/cad_watch.h"
#include "core/app.h"
#include "macro/run_command.h"

namespace tolvane {

void OnMainToolClick(App& app, const Tool& tool) {
  if (tool.name != "Cancel" && !tool.command.empty()) RunCommand(app, tool.command, false);
  if (app.CadMainWindow != 0) ActivateCad(app);
}

}  // namespace tolvane
