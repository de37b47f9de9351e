#include "core/settings.h"

#include "core/app.h"
#include "core/ini.h"
#include "tables/command_tables.h"

namespace tolvane {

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

void LoadSettings(App& app) {
  Settings& settings = app.settings;
  for (const SettingKey& key : kSettingKeys) {
    const std::string& file = key.file == SettingsFile::Local ? app.LocalIniPath : std::string();
    std::visit([&](auto member) { app.ini.ReadIni(kPropertiesSection, key.name, settings.*member, file); },
               key.member);
  }
  for (const SettingKey& key : kSettingKeys) {
    if (key.isCommand) {
      std::string& command = settings.*std::get<std::string Settings::*>(key.member);
      command = DecodeTrailingUnderscores(command);
    }
  }
  app.surgeKeys = LoadSurgeKeys(app.ini);
  app.shortCommands = LoadShortCommands(app.ini);
}

}  // namespace tolvane
