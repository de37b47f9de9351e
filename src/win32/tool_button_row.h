// A palette's toolbar band as a row of narrow push buttons: each shows a short label and has the
// tool's caption as its tip; a tool that opens a band has a drop-down arrow beside it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/menu_model.h"
#include "win32/windows_api.h"

namespace tolvane {

using ToolLabels = std::map<std::string, const char*, std::less<>>;

class ToolButtonRow {
 public:
  // The buttons of the band's tools as they are now, children of `parent` with command
  // identifiers from `firstId` on; tools without a label show their caption.
  ToolButtonRow(HWND parent, HWND toolTips, const Band& band, const ToolLabels& labels,
                int firstId);

  // What a command identifier of the row stands for: the tool, or the arrow that opens its band.
  struct Click {
    Tool tool;  // a copy: the action may rebuild the band
    bool arrow = false;
  };
  std::optional<Click> ClickOf(int id) const;
  bool Holds(HWND window) const;

  // Places the buttons from the left at `top`, going on in a new line where `width` ends, spaced
  // for `dpi`; the bottom of the last line.
  int LayOut(int top, int width, HFONT font, int rowHeight, UINT dpi);
  void Show(bool shown);

 private:
  const Band& band_;
  int firstId_;
  std::vector<HWND> buttons_;
  // Beside a tool that opens a band, else null.
  std::vector<HWND> arrows_;
};

}  // namespace tolvane
