// The settings dialog "設定" (frmProperties): the behaviour switches, gesture commands, timings
// and the CAD executable, shown from memory and, on OK, checked against their limits, taken into
// memory and written to the settings files. It also opens the key-map learning, the import of old
// settings and a browser for the CAD executable.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/menu_model.h"
#include "dialogs/property_controls.h"
#include "dialogs/settings_import.h"

namespace tolvane {

struct App;

inline constexpr int kPropertiesTabs = 4;
inline constexpr int kControlCharButtons = 7;
inline constexpr char kControlCharBand[] = "PopCtrl";

// A frame or box that is enabled exactly while its check box is ticked.
struct DependentControl {
  const char* control;
  const char* checkBox;
};
extern const std::array<DependentControl, 4> kDependentControls;

// The dialog's window as its behaviour needs it; it also asks for the import's file and tables.
class PropertiesView : public SettingsImportView {
 public:
  virtual void Hide() = 0;
  virtual void Show() = 0;
  // `band` popped up at the mouse; the tool chosen, or nothing when dismissed.
  virtual std::optional<MenuChoice> PopUpMenu(const MenuBar& bar, const std::string& band) = 0;
};

// The size of a dead-zone preview circle, in twips.
struct CircleSize {
  int width = 0;
  int height = 0;
};

class Properties {
 public:
  // Opens on `tab` (counted from 0; the first one when there is no such tab).
  Properties(App& app, PropertiesView& view, int tab);

  int Tab() const { return tab_; }
  // The window keeps these in step with its controls.
  PropertyValues& Values() { return values_; }
  std::string& Value(std::string_view control);
  bool Checked(std::string_view control) const;
  bool Enabled(const DependentControl& dependent) const;

  // The captions of the chords, which follow the button that drags.
  std::string PopupMenuCaption() const;
  std::string ShortCmdCaption() const;

  // A dead-zone box changed: a negative number becomes "0"; the preview circle's new size.
  CircleSize ChangeDeadZone(std::string_view control);

  // "制御文字" button `index`: the chosen control character appended to its box; the box, or
  // nothing when the menu was dismissed.
  std::optional<std::string> PickControlChar(int index);
  void BrowseExecutable();
  void ImportOldSettings();
  void LearnKeyMap();
  // Takes the controls into memory and writes them; false while the dialog must stay open.
  bool Ok();

 private:
  void FillControlChars();
  template <typename Step>
  void HiddenDuring(Step step);

  App& app_;
  PropertiesView& view_;
  int tab_;
  PropertyValues values_;
  // The dialog's own toolbar, holding the control-character menu.
  MenuBar actMain_;
};

}  // namespace tolvane
