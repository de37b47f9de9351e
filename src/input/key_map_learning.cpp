/*
 * Runs the 25-step learning of the key map, one step per framed key. Open resets to step 0. Each
 * accepted key press writes "scan code|virtual key|key name" to that step's row and moves on. The
 * press at the last step closes the view instead. Back and Quit move or end the walk without
 * writing, except that Quit at the first numeric-pad step writes the whole pad as skipped.
 * OnClosed rebuilds the map from whatever rows are stored, so a partial run leaves earlier answers
 * in place.
 */
#include "input/key_map_learning.h"

#include "base/text.h"
#include "core/app.h"
#include "input/key_map.h"

namespace tolvane {
namespace {

// Frames are kKey - 1 wide and high, so neighbouring frames keep a one-pixel gap. For example,
// Main(11.5, 1) gives x = 276, y = 24, 23 by 23.
constexpr int kKey = 24;  // one key of the picture, frame 23 pixels high plus a gap
// 16 * 24 + 12 = 396, so the pad starts half a key right of column 16.
constexpr int kPad = 16 * kKey + kKey / 2;  // left edge of the numeric pad

constexpr KeyFrame Main(double column, int row) {
  return {static_cast<int>(column * kKey), row * kKey, kKey - 1, kKey - 1};
}
// Pad(3, 1, 2) spans two rows (47 pixels high). Pad(0, 4, 1, 2) spans two columns (47 wide). The
// fractional column is truncated after scaling.
constexpr KeyFrame Pad(double column, int row, int rows = 1, int columns = 1) {
  return {kPad + static_cast<int>(column * kKey), row * kKey, columns * kKey - 1,
          rows * kKey - 1};
}

constexpr char kNumLockAdvice[] =
    "「OK」をクリックする前に、NumLockを通常使う状態にして下さい。\r\n"
    "またIMEは必ずオフにして行って下さい。";
constexpr char kPressFramedKey[] = "赤枠で囲われたキーを押して下さい";
constexpr char kQuitWithoutPad[] = "テンキーを使わない場合は「終了」をクリック";
// Scan code 0 and virtual key 0 with an empty name; by the key map's rule, code 0 matches no key.
constexpr char kSkipped[] = "0|0|";
constexpr long kKeyNameSize = 64;
constexpr std::uint32_t kAltHeld = 1u << 29;
constexpr std::uint32_t kRepeated = 1u << 30;  // the key was down already

// Shift, Ctrl, Alt and the Windows keys, either side.
bool IsModifier(int virtualKey) {
  return (virtualKey >= 16 && virtualKey <= 18) || virtualKey == 91 || virtualKey == 92 ||
         (virtualKey >= 160 && virtualKey <= 165);
}

}  // namespace

// A Japanese 106/109 keyboard: rows from the digit row down; the numeric pad to the right.
const std::array<KeyFrame, 25> kLearningFrames = {{
    Main(11, 0),     Main(12, 0),    Main(13, 0),    Main(11.5, 1),  Main(10.75, 2),
    Main(11.75, 2),  Main(9.25, 3),  Main(10.25, 3), Main(11.25, 3), Main(12.25, 3),
    Pad(1, 0),       Pad(2, 0),      Pad(3, 0),      Pad(3, 1, 2),   Pad(2, 4),
    Pad(0, 4, 1, 2), Pad(0, 3),      Pad(1, 3),      Pad(2, 3),      Pad(0, 2),
    Pad(1, 2),       Pad(2, 2),      Pad(0, 1),      Pad(1, 1),      Pad(2, 1),
}};

void KeyMapLearning::Open() {
  step_ = 0;
  app_.host.ui.MessageBox(kNumLockAdvice, app_.AppTitle, mb::kInformation);
  ShowStep();
}

void KeyMapLearning::ShowStep() {
  view_.ShowFrame(kLearningFrames[step_]);
  view_.ShowInformation(step_ == kFirstNumericPadStep ? kQuitWithoutPad : kPressFramedKey);
}

void KeyMapLearning::WriteRow(int step, const std::string& row) {
  app_.ini.WriteIni(kKeyMapSection, kLearntKeys[step].name, row, app_.LocalIniPath);
}

bool KeyMapLearning::OnKey(int virtualKey, std::int32_t lParam) {
  std::uint32_t flags = static_cast<std::uint32_t>(lParam);
  // Repeats and Alt chords are refused so that holding a key cannot answer several steps. Alt+F4
  // also keeps closing the dialog.
  if ((flags & (kAltHeld | kRepeated)) || IsModifier(virtualKey)) return false;
  // Bits 16 to 23 of the key message's lParam hold the scan code.
  int scanCode = (lParam >> 16) & 0xFF;
  std::string name = UpToNul(app_.host.desktop.KeyNameText(lParam, kKeyNameSize));
  WriteRow(step_, std::to_string(scanCode) + "|" + std::to_string(virtualKey) + "|" + name);
  // At the last step step_ stays at 24; only the view is closed.
  if (step_ == kLastStep) {
    view_.Close();
    return true;
  }
  ++step_;
  ShowStep();
  return true;
}

void KeyMapLearning::Back() {
  // At step 0 the same frame is simply shown again.
  if (step_ > 0) --step_;
  ShowStep();
}

void KeyMapLearning::Quit() {
  // Only here is the pad written as absent. Quitting at any other step leaves the unanswered rows
  // as they were stored.
  if (step_ == kFirstNumericPadStep) {
    for (int step = kFirstNumericPadStep; step <= kLastStep; ++step) WriteRow(step, kSkipped);
  }
  view_.Close();
}

void KeyMapLearning::OnClosed() {
  app_.host.ui.SetBusyPointer(true);
  BuildKeyMap(app_);
  app_.host.ui.SetBusyPointer(false);
}

}  // namespace tolvane
