#include "core/setting_ranges.h"

#include <algorithm>
#include <type_traits>

#include "base/number.h"
#include "core/settings.h"

namespace tolvane {

// The settings dialog's limits where it has them; otherwise what keeps the program working: the
// CAD search neither spins nor stops, and the toolbox font is one the tray menu offers.
const std::array<SettingRange, 6> kSettingRanges = {{
    {"TvMouseGestureTime", 0, 1000, 500},
    {"TvMouseGestureSensitive", 5, 32767, 8},
    {"TvDragGestureSensitive", 10, 32767, 20},
    {"TvKeyClickTime", 0, 500, 300},
    {"TvSearchAcadInterval", 100, 60000, 1000},
    {"TvToolBoxFontSize", 7, 12, 0, true},
}};

const SettingRange* FindSettingRange(std::string_view key) {
  auto found = std::find_if(kSettingRanges.begin(), kSettingRanges.end(),
                            [&](const SettingRange& range) { return key == range.key; });
  return found == kSettingRanges.end() ? nullptr : &*found;
}

bool WithinRange(const SettingRange& range, std::int64_t value) {
  return (value >= range.lowest && value <= range.highest) ||
         (range.zeroMeansAutomatic && value == 0);
}

std::int32_t ValueInRange(const SettingRange& range, std::string_view text) {
  std::optional<std::int64_t> value = ParseWholeNumber(text, INT32_MIN, INT32_MAX);
  if (!value || !WithinRange(range, *value)) return range.delivered;
  return static_cast<std::int32_t>(*value);
}

std::optional<std::int64_t> NumberSetting(const Settings& settings, std::string_view key) {
  for (const SettingKey& each : kSettingKeys) {
    if (key != each.name) continue;
    return std::visit(
        [&](auto member) -> std::optional<std::int64_t> {
          const auto& value = settings.*member;
          if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
            return std::nullopt;
          } else {
            return value;
          }
        },
        each.member);
  }
  return std::nullopt;
}

bool SettingWithinRange(const Settings& settings, std::string_view key) {
  const SettingRange* range = FindSettingRange(key);
  if (!range) return true;
  std::optional<std::int64_t> value = NumberSetting(settings, key);
  return value && WithinRange(*range, *value);
}

bool SettingsWithinRanges(const Settings& settings) {
  return std::all_of(kSettingRanges.begin(), kSettingRanges.end(), [&](const SettingRange& range) {
    return SettingWithinRange(settings, range.key);
  });
}

}  // namespace tolvane
