// The popup command menu "PopMain", built from the "InCommand" table.
#pragma once

#include <string>
#include <vector>

namespace tolvane {

struct App;
class Ini;

inline constexpr char kPopMainBand[] = "PopMain";
inline constexpr char kPopTrayBand[] = "PopTray";

struct PopupEntry {
  // The menu draws a line above the entry when the flag is 1; the editor ticks its box for any
  // flag other than 0.
  bool separatorAbove = false;
  std::string caption;
  std::string command;
  bool flagged = false;
};

// Rows "01", "02" … of "InCommand" up to the first missing or empty one.
std::vector<PopupEntry> ReadPopupEntries(Ini& ini);

// Rebuilds "PopMain": one tool per entry, then "キャンセル".
void RefreshPopupMenu(App& app);

// Pops a band of the main menus up at the pointer and carries out the chosen tool.
void PopUpBand(App& app, const std::string& band);

}  // namespace tolvane
