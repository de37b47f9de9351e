// The controls of the settings dialog that edit a key of section "Properties": which key each
// edits, how its text becomes the setting, and how the settings are written back.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings.h"

namespace tolvane {

struct App;

enum class PropertyControlKind {
  CheckBox,    // "1" ticked, "0" clear
  CommandBox,  // a command string, its trailing blanks kept
  NumberBox,   // read by its leading numeric value
  PathBox,     // a path; surrounding blanks do not belong to it
};

struct PropertyControl {
  const char* name;
  const char* key;
  PropertyControlKind kind;
};

inline constexpr int kPropertyControlCount = 24;

// In the order OK writes them.
extern const std::array<PropertyControl, kPropertyControlCount> kPropertyControls;

// The text of every control, by its index in kPropertyControls.
using PropertyValues = std::array<std::string, kPropertyControlCount>;

// A check box's text.
inline std::string CheckBoxValue(bool checked) { return std::string(1, checked ? '1' : '0'); }

// The index of a control of kPropertyControls; throws std::out_of_range for any other name.
int PropertyControlIndex(std::string_view control);

// The controls showing the settings held in memory.
PropertyValues ShowSettings(const Settings& settings);

// `settings` with every control taken in; nothing when a number does not fit its key's type.
std::optional<Settings> TakeSettings(const Settings& settings, const PropertyValues& values);

// Every key of the controls written, in their order: the local ones to the local settings file,
// the others to the shared one, commands with their trailing blanks encoded.
void WriteProperties(App& app);

}  // namespace tolvane
