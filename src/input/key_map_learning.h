// The key-map learning dialog's behaviour: 25 steps, each asking for the key framed in red on a
// picture of the keyboard, each answer written at once to section "KeyMap" of the local settings.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tolvane {

struct App;

// Where the red frame stands on the keyboard picture, in pixels.
struct KeyFrame {
  int x;
  int y;
  int width;
  int height;
};

extern const std::array<KeyFrame, 25> kLearningFrames;

class KeyMapLearningView {
 public:
  virtual ~KeyMapLearningView() = default;
  virtual void ShowFrame(const KeyFrame& frame) = 0;
  virtual void ShowInformation(const std::string& text) = 0;
  virtual void Close() = 0;
};

class KeyMapLearning {
 public:
  static constexpr int kFirstNumericPadStep = 10;
  static constexpr int kLastStep = 24;

  KeyMapLearning(App& app, KeyMapLearningView& view) : app_(app), view_(view) {}

  // Shows the advice about NumLock and the input method, then the first step.
  void Open();
  // A key pressed in the dialog: its virtual key and the message's lParam. False when it is no
  // answer to the step and the window's usual handling should have it: auto-repeat, a modifier
  // key on its own, and keys with Alt held (Alt+F4 closes the dialog).
  bool OnKey(int virtualKey, std::int32_t lParam);
  void Back();
  // Closes; at the first numeric-pad step the whole numeric pad is recorded as absent.
  void Quit();
  // The dialog has closed: the key map is rebuilt from what was learnt.
  void OnClosed();
  int Step() const { return step_; }

 private:
  void ShowStep();
  void WriteRow(int step, const std::string& row);

  App& app_;
  KeyMapLearningView& view_;
  int step_ = 0;
};

}  // namespace tolvane
