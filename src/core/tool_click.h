// The click of a tool of the main menus: the tray menu and the popup command menu.
#pragma once

namespace tolvane {

struct App;
struct Tool;

void OnMainToolClick(App& app, const Tool& tool);

// `DialogBusy` raised for as long as it lives: the CAD search, the hook and the tray stay quiet
// while a modal window of the program is open (the tray menu's dialogs and the toolbox's alike),
// and come back as they were however the window ends, a failure included.
class DialogScope {
 public:
  // The hook offers nothing meanwhile, and afterwards what the settings taken then ask for.
  explicit DialogScope(App& app);
  ~DialogScope();
  DialogScope(const DialogScope&) = delete;
  DialogScope& operator=(const DialogScope&) = delete;

 private:
  App& app_;
  bool wasBusy_;
};

}  // namespace tolvane
