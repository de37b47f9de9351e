/*
 * Builds the tray icon's menu bands and keeps their check marks in step with the settings.
 * BuildTrayMenus fills four bands from fixed lists, and their tool names are the ones the main
 * tool-click dispatch matches. SetTrayMenuChecks then marks the tools from memory. AddIcon
 * registers OnTrayMessage as the icon's mouse handler, which opens the tray menu through the popup
 * request unless a dialog is busy.
 */
#include "core/tray_menu.h"

#include "base/number.h"
#include "core/app.h"
#include "tables/popup_menu.h"
#include "tables/popup_timer.h"

namespace tolvane {
namespace {

constexpr std::uint32_t kLeftButtonDown = 513;
constexpr std::uint32_t kRightButtonDown = 516;

struct TrayTool {
  const char* name;
  const char* caption;
  bool separatorAbove;
  const char* subBand;
};

// The band is emptied first, so a rebuild never leaves duplicates; ids restart at 1 in each band
// and follow the list order.
void Fill(App& app, const char* band, std::initializer_list<TrayTool> tools) {
  Band& target = app.actMain.GetBand(band);
  target.RemoveAllTools();
  int id = 1;
  for (const TrayTool& entry : tools) {
    Tool& tool = target.AddTool(id++, entry.name, entry.caption);
    tool.separatorAbove = entry.separatorAbove;
    tool.subBand = entry.subBand;
  }
}

}  // namespace

void BuildTrayMenus(App& app) {
  Fill(app, kPopTrayBand,
       {{"SurgeKey", "サージキー編集", false, ""},
        {"ShortCmd", "短縮コマンド編集", false, ""},
        {"Popup", "ポップアップメニュー編集", false, ""},
        {"Properties", "設定", false, ""},
        {"ShowToolBox", "ツールボックス表示", true, ""},
        {"ToolBox", "ツールボックス設定", false, "PopToolBox"},
        {"Batch", "連続処理", true, ""},
        {"Help", "ヘルプ", true, ""},
        {"Version", "バージョン表示", false, ""},
        {"Homepage", "ホームページ", false, ""},
        {"Cancel", "キャンセル", true, ""},
        {"Quit", "Tolvane終了", true, ""}});
  // The "FontSize" entry's name has only 8 characters, so a click on it never reaches the
  // font-size change, which needs two digits after the prefix.
  Fill(app, "PopToolBox",
       {{"DetectCommandOption", "コマンドオプション監視有効", false, ""},
        {"FontSize", "文字サイズ", true, "PopFontSize"},
        {"Align", "整列位置", false, "PopAlign"}});
  Fill(app, "PopFontSize",
       {{"FontSize00", "自動", false, ""},
        {"FontSize07", "7", true, ""},
        {"FontSize08", "8", false, ""},
        {"FontSize09", "9", false, ""},
        {"FontSize10", "10", false, ""},
        {"FontSize11", "11", false, ""},
        {"FontSize12", "12", false, ""}});
  Fill(app, "PopAlign",
       {{"AlignLeft", "AutoCADの左側", false, ""}, {"AlignRight", "AutoCADの右側", false, ""}});
}

void SetTrayMenuChecks(App& app) {
  const Settings& settings = app.settings;
  app.actMain.GetBand(kPopTrayBand).SetChecked("ShowToolBox", settings.TvShowToolBox == 1);
  app.actMain.GetBand("PopToolBox")
      .SetChecked("DetectCommandOption", settings.TvDetectCommandOption == 1);
  // Only the current size is ticked; other sizes are not cleared here, so this depends on freshly
  // built bands.
  app.actMain.GetBand("PopFontSize")
      .SetChecked("FontSize" + Digits(settings.TvToolBoxFontSize, 2), true);
  Band& align = app.actMain.GetBand("PopAlign");
  align.SetChecked("AlignLeft", settings.TvToolBoxAlign == 0);
  // Any nonzero alignment counts as right.
  align.SetChecked("AlignRight", settings.TvToolBoxAlign != 0);
}

void AddIcon(App& app) {
  // The handler keeps a reference to app, so app must outlive the icon until DeleteIcon.
  app.host.tray.Add(TrayPicture::Idle, app.AppTitle,
                    [&app](std::uint32_t mouseMessage) { OnTrayMessage(app, mouseMessage); });
}

void DeleteIcon(App& app) { app.host.tray.Remove(); }

void OnTrayMessage(App& app, std::uint32_t mouseMessage) {
  if (app.DialogBusy) return;
  // Any other mouse message is ignored.
  if (mouseMessage == kLeftButtonDown || mouseMessage == kRightButtonDown) {
    RequestPopup(app, PopupMode::TrayMenu);
  }
}

}  // namespace tolvane
