#include "core/command_box_layout.h"

namespace tolvane {

void LayOutCommandBox(CommandBoxLayoutView& view) {
  int width = view.InnerWidth();
  view.SetTextBoxWidth(width);
  int asked = view.InnerHeight() - view.ListTop();
  int took = view.SetListBoxSize(width, asked);
  if (took < asked) view.MakeWindowShorter(asked - took);
}

}  // namespace tolvane
