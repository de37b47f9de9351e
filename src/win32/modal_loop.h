// The message loop of a window shown modally: every other window of the program is disabled (not
// only its owner: a click on the toolbox must not change what an open editor is about to write),
// the window shown in front with `focus` focused, and its messages run (Tab, Enter and Esc as in a
// dialog) until `ended` turns true or the window is destroyed; then the others are enabled again,
// the window hidden and the focus returned where it was. A quit message that arrives meanwhile is
// passed on to the loop outside.
#pragma once

#include <vector>

#include "win32/windows_api.h"

namespace tolvane {

// A window of the program, known by its class; the system's windows of the thread (the input
// method's, tool tips, menus) are not.
bool IsProgramWindow(HWND window);

// Where the keyboard is when it is made, to give it back there later: the control of the program
// that has the focus, or else the window in front, which may be another program's (the CAD).
class KeyboardPlace {
 public:
  KeyboardPlace();
  // Back to the control if it can still take the keyboard, else to the window that was in front;
  // another program's window only while no modal window of the program is open, which is then the
  // user's next step (a dialog hidden for a moment shows itself again).
  void Return() const;

 private:
  HWND focus_;
  HWND foreground_;
};

// For as long as it lives, the program's other windows and `owner` take no input, and `window`
// counts among the program's open modal windows. When it ends, `window` is hidden and the keyboard
// goes back where it was before: the control of the program that had the focus, or the other
// program (the CAD) that was in front.
class ModalToProgram {
 public:
  ModalToProgram(HWND window, HWND owner);
  ~ModalToProgram();
  ModalToProgram(const ModalToProgram&) = delete;
  ModalToProgram& operator=(const ModalToProgram&) = delete;

 private:
  HWND window_;
  HWND owner_;
  KeyboardPlace keyboard_;
  std::vector<HWND> disabled_;
};

// The program ends: every open modal window, the innermost first, gets what its close box sends,
// so each ends through its own closing step (an editor stores its table) while the program can
// still write.
void CloseOpenModalWindows();

void RunModalLoop(HWND window, HWND owner, HWND focus, const bool& ended);

}  // namespace tolvane
