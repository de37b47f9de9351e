// The behaviour settings of section "Properties", loaded once at start-up with the command tables.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace tolvane {

struct App;
class Ini;

// Switches are 1 = on, 0 = off; "Cmd" settings are command strings with their trailing blanks.
struct Settings {
  std::int16_t TvUseMouseGesture = 0;
  std::string TvActMouseShakeHorizental;
  std::string TvActMouseShakeVertical;
  std::int32_t TvMouseGestureTime = 0;
  std::int16_t TvMouseGestureSensitive = 0;
  std::int16_t TvUseDragGesture = 0;
  std::string TvActDragLeftUp;
  std::string TvActDragLeftDown;
  std::string TvActDragRightUp;
  std::int16_t TvDragGestureSensitive = 0;
  std::int16_t TvSwapDragButton = 0;
  std::int16_t TvUseAutoNarrow = 0;
  std::int16_t TvUseSurgeKey = 0;
  std::int16_t TvUseShortCmd = 0;
  std::int16_t TvUsePopupMenu = 0;
  std::int16_t TvUseExplicitOrtho = 0;
  std::int16_t TvUseCmdlineCalc = 0;
  std::int16_t TvCmdlineCalcOpt = 0;
  std::int16_t TvUseKeyClick = 0;
  std::string TvKeyClickCtrl;
  std::string TvKeyClickShift;
  std::int16_t TvKeyClickTime = 0;
  std::int32_t TvSearchAcadInterval = 0;
  std::string TvAcadExePath;
  std::int32_t TvAutoSyncAcad = 0;
  std::string TvEditorPath;
  std::int16_t TvShowToolBox = 0;
  std::int16_t TvDetectCommandOption = 0;
  std::int32_t TvToolBoxFontSize = 0;
  std::int32_t TvToolBoxAlign = 0;
  std::string TvLastUsedBatch;
};

inline constexpr char kPropertiesSection[] = "Properties";

enum class SettingsFile { Common, Local };

// One key of section "Properties": where it lives, what it holds, and whether it is a command
// string (stored with its trailing blanks encoded).
struct SettingKey {
  const char* name;
  SettingsFile file;
  std::variant<std::int16_t Settings::*, std::int32_t Settings::*, std::string Settings::*> member;
  bool isCommand;
};

// Every key of "Properties", in the order they are read.
extern const std::array<SettingKey, 31> kSettingKeys;

// Every "Properties" key, each from its file: numbers in their ranges, commands decoded.
Settings ReadSettings(Ini& ini, const std::string& localIniPath);

// Reads every "Properties" key and the surge-key and short-command tables into `app`.
void LoadSettings(App& app);

}  // namespace tolvane
