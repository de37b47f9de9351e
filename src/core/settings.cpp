#include "core/settings.h"

#include <type_traits>

#include "core/app.h"
#include "core/ini.h"
#include "core/setting_ranges.h"
#include "input/hook_dispatch.h"
#include "tables/command_tables.h"

namespace tolvane {
namespace {

// A numeric setting is read into its range; anything else as it stands.
void ReadProperty(Ini& ini, const SettingKey& key, const std::string& file, Settings& settings) {
  const SettingRange* range = FindSettingRange(key.name);
  std::visit(
      [&](auto member) {
        auto& value = settings.*member;
        using Value = std::decay_t<decltype(value)>;
        if constexpr (!std::is_same_v<Value, std::string>) {
          if (range) {
            std::string text;
            ini.ReadIni(kPropertiesSection, key.name, text, file);
            value = static_cast<Value>(ValueInRange(*range, text));
            return;
          }
        }
        ini.ReadIni(kPropertiesSection, key.name, value, file);
      },
      key.member);
}

}  // namespace

#define TV_KEY(name, file, isCommand) SettingKey{#name, SettingsFile::file, &Settings::name, isCommand}

const std::array<SettingKey, 31> kSettingKeys = {
    TV_KEY(TvUseMouseGesture, Common, false),
    TV_KEY(TvActMouseShakeHorizental, Common, true),
    TV_KEY(TvActMouseShakeVertical, Common, true),
    TV_KEY(TvMouseGestureTime, Common, false),
    TV_KEY(TvMouseGestureSensitive, Common, false),
    TV_KEY(TvUseDragGesture, Common, false),
    TV_KEY(TvActDragLeftUp, Common, true),
    TV_KEY(TvActDragLeftDown, Common, true),
    TV_KEY(TvActDragRightUp, Common, true),
    TV_KEY(TvDragGestureSensitive, Common, false),
    TV_KEY(TvSwapDragButton, Common, false),
    TV_KEY(TvUseAutoNarrow, Common, false),
    TV_KEY(TvUseSurgeKey, Common, false),
    TV_KEY(TvUseShortCmd, Common, false),
    TV_KEY(TvUsePopupMenu, Common, false),
    TV_KEY(TvUseExplicitOrtho, Common, false),
    TV_KEY(TvUseCmdlineCalc, Common, false),
    TV_KEY(TvCmdlineCalcOpt, Common, false),
    TV_KEY(TvUseKeyClick, Common, false),
    TV_KEY(TvKeyClickCtrl, Common, true),
    TV_KEY(TvKeyClickShift, Common, true),
    TV_KEY(TvKeyClickTime, Common, false),
    TV_KEY(TvSearchAcadInterval, Common, false),
    TV_KEY(TvAcadExePath, Local, false),
    TV_KEY(TvAutoSyncAcad, Common, false),
    TV_KEY(TvEditorPath, Local, false),
    TV_KEY(TvShowToolBox, Common, false),
    TV_KEY(TvDetectCommandOption, Common, false),
    TV_KEY(TvToolBoxFontSize, Local, false),
    TV_KEY(TvToolBoxAlign, Common, false),
    TV_KEY(TvLastUsedBatch, Common, false),
};

#undef TV_KEY

Settings ReadSettings(Ini& ini, const std::string& localIniPath) {
  Settings settings;
  for (const SettingKey& key : kSettingKeys) {
    const std::string& file = key.file == SettingsFile::Local ? localIniPath : std::string();
    ReadProperty(ini, key, file, settings);
  }
  for (const SettingKey& key : kSettingKeys) {
    if (key.isCommand) {
      std::string& command = settings.*std::get<std::string Settings::*>(key.member);
      command = DecodeTrailingUnderscores(command);
    }
  }
  return settings;
}

void LoadSettings(App& app) {
  app.settings = ReadSettings(app.ini, app.LocalIniPath);
  app.surgeKeys = LoadSurgeKeys(app.ini);
  app.shortCommands = LoadShortCommands(app.ini);
  UpdateHookInterest(app);
}

}  // namespace tolvane
