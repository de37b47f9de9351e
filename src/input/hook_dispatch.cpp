#include "input/hook_dispatch.h"

#include "core/app.h"
#include "input/key_handler.h"
#include "input/mouse_handler.h"

namespace tolvane {
namespace {

constexpr std::uint32_t kKeyDown = 256;
constexpr std::uint32_t kKeyUp = 257;
constexpr int kShift = 16;
constexpr int kControl = 17;
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

}  // namespace

void OnHookMessage(App& app, HookMessage& message) {
  if (app.DialogBusy) return;
  if (message.message == kKeyDown || message.message == kKeyUp) {
    OnKeyMessage(app, message);
  } else {
    OnMouseMessage(app, message);
  }
}

bool IsDrawingView(App& app, WindowHandle window) {
  Desktop& desktop = app.host.desktop;
  WindowHandle mdi = desktop.Parent(desktop.Parent(window));
  return mdi != 0 && mdi == app.CadMdiClient && desktop.Parent(mdi) == app.CadMainWindow;
}

bool ShiftDown(App& app) { return app.host.desktop.KeyDown(kShift); }
bool CtrlDown(App& app) { return app.host.desktop.KeyDown(kControl); }

bool LogicalLeftDown(App& app) {
  return app.host.desktop.KeyDown(app.ButtonsSwapped ? kRightButton : kLeftButton);
}

bool LogicalRightDown(App& app) {
  return app.host.desktop.KeyDown(app.ButtonsSwapped ? kLeftButton : kRightButton);
}

bool DragButtonDown(App& app) {
  return app.settings.TvSwapDragButton != 0 ? LogicalRightDown(app) : LogicalLeftDown(app);
}

}  // namespace tolvane
