// The click of a tool of the main menus: the tray menu and the popup command menu.
#pragma once

namespace tolvane {

struct App;
struct Tool;

void OnMainToolClick(App& app, const Tool& tool);

}  // namespace tolvane
