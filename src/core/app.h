// The shared state of the main window: one App for the whole run, passed by reference.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/menu_model.h"
#include "cadlink/posting.h"
#include "cadlink/prompt_state.h"
#include "core/file_troubles.h"
#include "core/ini.h"
#include "core/settings.h"
#include "core/subsystem_windows.h"
#include "input/input_tracking.h"
#include "input/key_map.h"
#include "platform/host.h"
#include "tables/command_tables.h"
#include "tables/popup_timer.h"

namespace tolvane {

class CommandBoxView;

struct App {
  App(Host& host, SubsystemWindows& subsystemWindows)
      : host(host),
        subsystemWindows(subsystemWindows),
        fileTroubles(host.ui, AppTitle),
        ini(host.profile, fileTroubles) {}

  Host& host;
  // The other subsystems' windows and steps, as far as the core reaches them.
  SubsystemWindows& subsystemWindows;

  std::string AppFolder;
  std::string LocalFolder;
  std::string CommonFolder;
  std::string TempFolder;
  std::string LocalIniPath;
  std::string CommonIniPath;
  std::string LayerFilePath;
  std::string SmenuFilePath;
  std::string AppTitle;

  std::int32_t TwipsPerPixelX = 15;
  std::int32_t TwipsPerPixelY = 15;
  bool ButtonsSwapped = false;
  bool QuitWithCad = false;
  bool DialogBusy = false;

  std::unique_ptr<tolvane::RemoteBody> RemoteBody;
  // None when the script control could not be created.
  std::unique_ptr<tolvane::ScriptEngine> ScriptEngine;

  WindowHandle CadMainWindow = 0;
  std::uint32_t CadThreadId = 0;
  WindowHandle CadMdiClient = 0;
  // The surge command that the option wait may run.
  std::string PendingCommand;
  // What timPostCommand carries out, first first.
  std::deque<PendingPost> pendingPosts;
  // True once the first CAD search has run; the CAD is started automatically on that one only.
  bool SearchDone = false;
  // True once the user has been told that the hook's library cannot be used.
  bool hookLibraryReported = false;
  PromptCache promptCache;
  ZoomHandOver zoom;
  // The last repeatable command, replayed by $REPEAT.
  std::string LastCommand;

  Settings settings;
  SurgeKeyTable surgeKeys;
  std::vector<ShortCommand> shortCommands;
  KeyMap keyMap;

  // What the hook callback remembers between messages.
  KeyTracking keys;
  OfferTracking offers;
  DragTracking drag;
  ShakeTracking shake;

  // The bands of the main window's menus: the tray menu and the popup command menu.
  MenuBar actMain;
  PopupMode popupMode = PopupMode::MainMenu;
  std::string popupTag;
  // The main window's client area; set at start-up.
  CommandBoxView* commandBox = nullptr;

  // Tells the user once per file and run of a file that could not be read or written.
  FileTroubles fileTroubles;
  // Reads and writes the settings files; its shared file is CommonIniPath once that is known.
  Ini ini;

  std::unique_ptr<Timer> timSearchAcad;
  std::unique_ptr<Timer> timDestroyAcad;
  std::unique_ptr<Timer> timPostCommand;
  std::unique_ptr<Timer> timWaitOption;
  std::unique_ptr<Timer> timZoomWindow;
  std::unique_ptr<Timer> timShowPopup;
};

}  // namespace tolvane
