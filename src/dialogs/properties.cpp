#include "dialogs/properties.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "core/app.h"
#include "core/guard.h"
#include "core/setting_ranges.h"
#include "input/hook_dispatch.h"
#include "tables/key_edit_menus.h"

namespace tolvane {
namespace {

constexpr char kInvalidValue[] = "不正な値が入力されている欄があります。";
constexpr char kExecutableTitle[] = "AutoCAD実行ファイルを選択";
constexpr char kExecutableFilter[] = "実行ファイル(*.EXE)|*.EXE";

// The box each "制御文字" button writes into, by the button's index.
constexpr std::array<const char*, kControlCharButtons> kControlCharTargets = {
    "txtActMouseShakeHorizental",
    "txtActMouseShakeVertical",
    "txtActDragLeftUp",
    "txtActDragLeftDown",
    "txtActDragRightUp",
    "txtKeyClickShift",
    "txtKeyClickCtrl"};

// The largest dead zone a preview draws: an Int setting cannot hold more.
constexpr double kLargestDeadZone = 32767;

// The first limit the settings break, in the order the user is told of them.
const char* FirstBrokenLimit(const Settings& settings) {
  if (settings.TvMouseGestureSensitive < 5) {
    return "「マウスジェスチャー不感帯」には5以上の数値を入力して下さい。";
  }
  if (settings.TvDragGestureSensitive < 10) {
    return "「ドラッグジェスチャー不感帯」には10以上の数値を入力して下さい。";
  }
  if (settings.TvMouseGestureTime > 1000) {
    return "「ジェスチャーの有効時間」には1000以下の数値を入力して下さい。";
  }
  if (settings.TvKeyClickTime > 500) {
    return "「クリックを有効にする時間」には500以下の数値を入力して下さい。";
  }
  return nullptr;
}

// A number the next start would not read back (a negative time) is no valid value either.
bool BoxesWithinRanges(const Settings& settings) {
  return std::all_of(kPropertyControls.begin(), kPropertyControls.end(),
                     [&](const PropertyControl& control) {
                       return control.kind != PropertyControlKind::NumberBox ||
                              SettingWithinRange(settings, control.key);
                     });
}

}  // namespace

const std::array<DependentControl, 4> kDependentControls = {{
    {"fraMouseGesture", "chkUseMouseGesture"},
    {"fraDragGesture", "chkUseDragGesture"},
    {"fraKeyClick", "chkUseKeyClick"},
    {"chkCmdlineCalcOpt", "chkUseCmdlineCalc"},
}};

Properties::Properties(App& app, PropertiesView& view, int tab)
    : app_(app),
      view_(view),
      tab_(tab >= 0 && tab < kPropertiesTabs ? tab : 0),
      values_(ShowSettings(app.settings)) {}

std::string& Properties::Value(std::string_view control) {
  return values_[PropertyControlIndex(control)];
}

bool Properties::Checked(std::string_view control) const {
  return values_[PropertyControlIndex(control)] == CheckBoxValue(true);
}

bool Properties::Enabled(const DependentControl& dependent) const {
  return Checked(dependent.checkBox);
}

std::string Properties::PopupMenuCaption() const {
  return Checked("chkSwapDragButton")
             ? "右ボタンを押しながらの左クリックでポップアップメニューを表示する"
             : "左ボタンを押しながらの右クリックでポップアップメニューを表示する";
}

std::string Properties::ShortCmdCaption() const {
  return Checked("chkSwapDragButton") ? "右ボタンを押しながらのキー入力で短縮コマンドを表示する"
                                      : "左ボタンを押しながらのキー入力で短縮コマンドを表示する";
}

CircleSize Properties::ChangeDeadZone(std::string_view control) {
  std::string& text = Value(control);
  double radius = Val(text);
  if (radius < 0) {
    text = '0';
    radius = 0;
  }
  radius = std::min(radius, kLargestDeadZone);
  return {static_cast<int>(std::lround(2 * radius * app_.TwipsPerPixelX)),
          static_cast<int>(std::lround(2 * radius * app_.TwipsPerPixelY))};
}

// Filled the first time it is needed, from the shared file's list of control characters.
void Properties::FillControlChars() {
  Band& band = actMain_.GetBand(kControlCharBand);
  if (band.Tools().empty()) FillControlCharMenu(app_.ini, band);
}

std::optional<std::string> Properties::PickControlChar(int index) {
  if (index < 0 || index >= kControlCharButtons) return std::nullopt;
  const std::string target = kControlCharTargets[index];
  FillControlChars();
  std::optional<MenuChoice> choice = view_.PopUpMenu(actMain_, kControlCharBand);
  const Tool* tool = choice ? actMain_.ChosenTool(*choice) : nullptr;
  if (!tool) return std::nullopt;
  Value(target) += ControlNotation(*tool);
  return target;
}

void Properties::BrowseExecutable() {
  std::optional<std::string> chosen = view_.ChooseFile({.title = kExecutableTitle,
                                                        .filter = kExecutableFilter,
                                                        .initialName = "",
                                                        .mustExist = false});
  if (chosen) Value("txtAcadExePath") = *chosen;
}

// Hidden so that the window of the step can come to the front, and shown again whatever it did.
template <typename Step>
void Properties::HiddenDuring(Step step) {
  view_.Hide();
  RunGuarded(step);
  view_.Show();
}

void Properties::ImportOldSettings() {
  HiddenDuring([&] { tolvane::ImportOldSettings(app_, view_); });
}

void Properties::LearnKeyMap() {
  HiddenDuring([&] { app_.subsystemWindows.RunKeyMapLearning(app_); });
}

bool Properties::Ok() {
  Ui& ui = app_.host.ui;
  view_.Hide();
  ui.SetBusyPointer(true);
  // Checked before anything reaches memory, so the running program never works with a value the
  // dialog refuses.
  std::optional<Settings> taken = TakeSettings(app_.settings, values_);
  const char* refusal = taken ? FirstBrokenLimit(*taken) : kInvalidValue;
  if (!refusal && !BoxesWithinRanges(*taken)) refusal = kInvalidValue;
  if (refusal) {
    ui.SetBusyPointer(false);
    ui.MessageBox(refusal, app_.AppTitle, mb::kExclamation);
    view_.Show();
    return false;
  }
  app_.settings = *taken;
  UpdateHookInterest(app_);
  WriteProperties(app_);
  ui.SetBusyPointer(false);
  return true;
}

}  // namespace tolvane
