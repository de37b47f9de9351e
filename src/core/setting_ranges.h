// The range every numeric setting is read into, and the value the delivered settings files carry,
// which a missing, garbled or out-of-range value takes instead: a hand-edited file can never stop
// the CAD search, turn every key release into a click or every jitter into a gesture.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tolvane {

struct Settings;

struct SettingRange {
  const char* key;
  std::int32_t lowest;
  std::int32_t highest;
  // The value of the delivered settings files.
  std::int32_t delivered;
  // 0 stands for "automatic" beside the range (the toolbox font size).
  bool zeroMeansAutomatic = false;
};

extern const std::array<SettingRange, 6> kSettingRanges;

// The range of a numeric setting; nothing for a switch or a text.
const SettingRange* FindSettingRange(std::string_view key);

bool WithinRange(const SettingRange& range, std::int64_t value);

// The stored text as a whole number of the range (blanks around it and a fraction allowed, as a
// conversion to an integer takes them); the delivered value when it is missing, not a number or
// out of the range.
std::int32_t ValueInRange(const SettingRange& range, std::string_view text);

// The numeric setting `key` as held in memory; nothing for a text.
std::optional<std::int64_t> NumberSetting(const Settings& settings, std::string_view key);
// True when the setting `key` lies in its range, or has none.
bool SettingWithinRange(const Settings& settings, std::string_view key);
// True when every numeric setting lies in its range.
bool SettingsWithinRanges(const Settings& settings);

}  // namespace tolvane
