// The bands and tools of the program's menus: the tray menu, its sub-menus and the popup command
// menu. A band holds tools in order; a tool that opens another band shows it as a sub-menu.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvane {

struct Tool {
  int id = 0;
  // Several tools may share a name (every popup entry is "InCommand"); the name decides what a
  // click does, the command is what the tool carries for it.
  std::string name;
  std::string caption;
  std::string command;
  bool checked = false;
  bool enabled = true;
  bool separatorAbove = false;
  // The band this tool opens as a sub-menu; empty for a tool that is chosen itself.
  std::string subBand;
};

class Band {
 public:
  explicit Band(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  const std::vector<Tool>& Tools() const { return tools_; }

  void RemoveAllTools() { tools_.clear(); }
  // A new last tool, unchecked and enabled; the caller sets the rest. The reference lasts until
  // the next tool is added or the tools are removed.
  Tool& AddTool(int id, std::string name, std::string caption);
  // The first tool of that name, or nullptr.
  Tool* FindTool(std::string_view name);
  const Tool* FindTool(std::string_view name) const;

  // A tool that is not there reads as unchecked and disabled, and setting it changes nothing.
  void SetChecked(std::string_view toolName, bool checked);
  bool Checked(std::string_view toolName) const;
  void SetEnabled(std::string_view toolName, bool enabled);
  bool Enabled(std::string_view toolName) const;

 private:
  std::string name_;
  std::vector<Tool> tools_;
};

// What the user picked from a popped-up band: the band the tool is in (the popped band or one of
// its sub-bands) and the tool's index there.
struct MenuChoice {
  std::string band;
  std::size_t tool = 0;
  bool operator==(const MenuChoice&) const = default;
};

class MenuBar {
 public:
  // The band of that name, created empty the first time. Bands live as long as the bar.
  Band& GetBand(const std::string& name);
  const Band* FindBand(std::string_view name) const;
  // The chosen tool, or nullptr when the choice names no tool of this bar.
  const Tool* ChosenTool(const MenuChoice& choice) const;

 private:
  std::map<std::string, Band, std::less<>> bands_;
};

// The band emptied and filled with tools of these names and captions, numbered from 1.
Band& FillBand(MenuBar& bar, const std::string& band,
               std::initializer_list<std::pair<const char*, const char*>> tools);

}  // namespace tolvane
