// The tray icon and the tray menu: the icon that shows whether the CAD is linked, and the bands
// "PopTray", "PopToolBox", "PopFontSize" and "PopAlign" it opens.
#pragma once

#include <cstdint>

namespace tolvane {

struct App;

// The bands and their tools, without check marks.
void BuildTrayMenus(App& app);
// The check marks from the settings (start-up).
void SetTrayMenuChecks(App& app);

void AddIcon(App& app);
void DeleteIcon(App& app);
// A mouse message on the icon: a left or right press opens the tray menu, unless a dialog is open.
void OnTrayMessage(App& app, std::uint32_t mouseMessage);

}  // namespace tolvane
