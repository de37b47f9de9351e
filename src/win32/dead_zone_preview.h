// "不感帯プレビュー": a dead zone drawn at its real size, a circle centred in a white box.
#pragma once

#include "win32/message_window.h"

namespace tolvane {

class DeadZonePreview : private MessageWindow {
 public:
  // Placed by its parent.
  explicit DeadZonePreview(HWND parent);

  using MessageWindow::Handle;
  // The circle's size in pixels.
  void SetCircle(int width, int height);

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint();

  int circleWidth_ = 0;
  int circleHeight_ = 0;
};

}  // namespace tolvane
