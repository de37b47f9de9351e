/*
 * Maps the settings dialog's controls to setting keys and converts between setting values and
 * control text. Each control names a key, and KeyOf finds that key's member pointer in
 * kSettingKeys. std::visit then dispatches on the member's type: ShowSettings turns members into
 * text, and TakeSettings parses text back into a copy of the settings. WriteProperties writes the
 * members held in memory, so the caller must store TakeSettings' result first.
 */
#include "dialogs/property_controls.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/number.h"
#include "base/text.h"
#include "core/app.h"
#include "core/ini.h"

namespace tolvane {
namespace {

using enum PropertyControlKind;

const SettingKey& KeyOf(const PropertyControl& control) {
  auto found = std::find_if(kSettingKeys.begin(), kSettingKeys.end(), [&](const SettingKey& key) {
    return std::string_view(key.name) == control.key;
  });
  // A control whose key is missing from kSettingKeys throws, naming the key.
  if (found == kSettingKeys.end()) throw std::out_of_range(control.key);
  return *found;
}

// The leading numeric value rounded half to even, as the type's conversion does; nothing when it
// does not fit.
template <typename Integer>
std::optional<Integer> RoundToType(const std::string& text) {
  double rounded = std::nearbyint(Val(text));
  // The negated test also rejects NaN. Under half-to-even rounding "2.5" gives 2 and "3.5" gives
  // 4; for an int32_t, text reading 3000000000 gives nothing.
  if (!(rounded >= std::numeric_limits<Integer>::min() &&
        rounded <= std::numeric_limits<Integer>::max())) {
    return std::nullopt;
  }
  return static_cast<Integer>(rounded);
}

}  // namespace

const std::array<PropertyControl, kPropertyControlCount> kPropertyControls = {{
    {"chkUseMouseGesture", "TvUseMouseGesture", CheckBox},
    {"txtActMouseShakeHorizental", "TvActMouseShakeHorizental", CommandBox},
    {"txtActMouseShakeVertical", "TvActMouseShakeVertical", CommandBox},
    {"txtMouseGestureTime", "TvMouseGestureTime", NumberBox},
    {"txtMouseGestureSensitive", "TvMouseGestureSensitive", NumberBox},
    {"chkUseDragGesture", "TvUseDragGesture", CheckBox},
    {"txtActDragLeftUp", "TvActDragLeftUp", CommandBox},
    {"txtActDragLeftDown", "TvActDragLeftDown", CommandBox},
    {"txtActDragRightUp", "TvActDragRightUp", CommandBox},
    {"txtDragGestureSensitive", "TvDragGestureSensitive", NumberBox},
    {"chkSwapDragButton", "TvSwapDragButton", CheckBox},
    {"chkUseAutoNarrow", "TvUseAutoNarrow", CheckBox},
    {"chkUseSurgeKey", "TvUseSurgeKey", CheckBox},
    {"chkUseCmdlineCalc", "TvUseCmdlineCalc", CheckBox},
    {"chkCmdlineCalcOpt", "TvCmdlineCalcOpt", CheckBox},
    {"chkUseKeyClick", "TvUseKeyClick", CheckBox},
    {"txtKeyClickCtrl", "TvKeyClickCtrl", CommandBox},
    {"txtKeyClickShift", "TvKeyClickShift", CommandBox},
    {"txtKeyClickTime", "TvKeyClickTime", NumberBox},
    {"chkUseExplicitOrtho", "TvUseExplicitOrtho", CheckBox},
    {"chkUseShortCmd", "TvUseShortCmd", CheckBox},
    {"chkUsePopupMenu", "TvUsePopupMenu", CheckBox},
    {"txtAcadExePath", "TvAcadExePath", PathBox},
    {"chkAutoSyncAcad", "TvAutoSyncAcad", CheckBox},
}};

int PropertyControlIndex(std::string_view control) {
  for (int index = 0; index < kPropertyControlCount; ++index) {
    if (control == kPropertyControls[index].name) return index;
  }
  throw std::out_of_range(std::string(control));
}

PropertyValues ShowSettings(const Settings& settings) {
  PropertyValues values;
  for (int index = 0; index < kPropertyControlCount; ++index) {
    const PropertyControl& control = kPropertyControls[index];
    std::visit(
        [&](auto member) {
          const auto& value = settings.*member;
          // String members are copied as they stand, whatever the control's kind.
          if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
            values[index] = value;
          } else if (control.kind == CheckBox) {
            // Any nonzero number shows as ticked: 5 gives "1".
            values[index] = CheckBoxValue(value != 0);
          } else {
            values[index] = std::to_string(value);
          }
        },
        KeyOf(control).member);
  }
  return values;
}

std::optional<Settings> TakeSettings(const Settings& settings, const PropertyValues& values) {
  // Starts from a copy, so keys that no control edits keep their current values.
  Settings taken = settings;
  for (int index = 0; index < kPropertyControlCount; ++index) {
    const PropertyControl& control = kPropertyControls[index];
    const std::string& text = values[index];
    bool fits = std::visit(
        [&](auto member) {
          auto& value = taken.*member;
          using Value = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<Value, std::string>) {
            // Only a path loses its surrounding blanks; command text keeps its trailing ones.
            value = control.kind == PathBox ? Trim(text) : text;
          } else if (control.kind == CheckBox) {
            // Only the exact text "1" reads as ticked; any other text stores 0.
            value = text == CheckBoxValue(true) ? 1 : 0;
          } else if (std::optional<Value> number = RoundToType<Value>(text)) {
            value = *number;
          } else {
            return false;
          }
          return true;
        },
        KeyOf(control).member);
    // The first number that does not fit abandons the whole result, so partly taken settings are
    // never returned.
    if (!fits) return std::nullopt;
  }
  return taken;
}

void WriteProperties(App& app) {
  for (const PropertyControl& control : kPropertyControls) {
    const SettingKey& key = KeyOf(control);
    // An empty file name stands for the shared settings file.
    const std::string& file = key.file == SettingsFile::Local ? app.LocalIniPath : std::string();
    std::visit(
        [&](auto member) {
          const auto& value = app.settings.*member;
          if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
            app.ini.WriteIni(kPropertiesSection, key.name,
                             key.isCommand ? EncodeTrailingSpaces(value) : value, file);
          } else {
            // Brace initialization refuses narrowing, so every numeric member type must convert to
            // int32_t without narrowing or this line does not compile.
            app.ini.WriteIni(kPropertiesSection, key.name, std::int32_t{value}, file);
          }
        },
        key.member);
  }
}

}  // namespace tolvane
