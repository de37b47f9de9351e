// The popup timer: the popup command menu, the command box and the tray menu are shown 1 ms after
// they were asked for, once the message that asked has been handled.
#pragma once

#include <cstdint>
#include <string>

namespace tolvane {

struct App;

enum class PopupMode : std::int16_t { MainMenu = 0, CommandBox = 1, TrayMenu = 2 };

void CreatePopupTimer(App& app);
// `tag` is the first character for the command box.
void RequestPopup(App& app, PopupMode mode, const std::string& tag = {});

}  // namespace tolvane
