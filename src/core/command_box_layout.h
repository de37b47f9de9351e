// The layout of the command box, the client area of the main window: a text box above a list box.
#pragma once

namespace tolvane {

class CommandBoxLayoutView {
 public:
  virtual ~CommandBoxLayoutView() = default;
  virtual int InnerWidth() = 0;
  virtual int InnerHeight() = 0;
  virtual int ListTop() = 0;
  virtual void SetTextBoxWidth(int width) = 0;
  // Sizes the list box and returns the height it took (a list box rounds it to whole rows).
  virtual int SetListBoxSize(int width, int height) = 0;
  virtual void MakeWindowShorter(int by) = 0;
};

// Both boxes take the inner width; the list box the height below its top. When the list box ends
// up shorter than asked, the window shrinks by the difference so no empty band stays under it.
void LayOutCommandBox(CommandBoxLayoutView& view);

}  // namespace tolvane
