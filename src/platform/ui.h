// Message boxes, popup menus and the mouse pointer.
#pragma once

#include <optional>
#include <string>

#include "base/menu_model.h"

namespace tolvane {

// Message-box styles and answers, with the system's values.
namespace mb {
inline constexpr int kOkOnly = 0;
inline constexpr int kOkCancel = 1;
inline constexpr int kYesNo = 4;
inline constexpr int kCritical = 16;
inline constexpr int kQuestion = 32;
inline constexpr int kExclamation = 48;
inline constexpr int kInformation = 64;
inline constexpr int kDefaultSecond = 256;

inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;
}  // namespace mb

class Ui {
 public:
  virtual ~Ui() = default;
  // A modal message box; returns the button pressed.
  virtual int MessageBox(const std::string& text, const std::string& title, int style) = 0;
  // The hourglass while the program works, the normal arrow again afterwards.
  virtual void SetBusyPointer(bool busy) = 0;
  // Pops `band` of `bar` up at the mouse pointer, its tools' sub-bands as sub-menus, and waits:
  // the tool chosen, or nothing when the menu was dismissed.
  virtual std::optional<MenuChoice> PopUpMenu(const MenuBar& bar, const std::string& band) = 0;
};

// The hourglass for as long as it lives, the arrow again however the work ends.
class BusyPointer {
 public:
  explicit BusyPointer(Ui& ui) : ui_(ui) { ui_.SetBusyPointer(true); }
  ~BusyPointer() { ui_.SetBusyPointer(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  Ui& ui_;
};

}  // namespace tolvane
