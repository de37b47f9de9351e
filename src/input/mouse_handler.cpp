/*
 * Handles mouse messages aimed at the CAD's drawing view, sharing state in app.drag, app.zoom,
 * app.shake and app.keys. Setting message.message to 0 swallows a message. A drag-button press is
 * held back this way and, when no gesture fires, replayed at release. Replayed messages carry
 * kOwnClickMarker added to wParam so that PassReplay lets them through once. The moves drive three
 * detectors in priority order: explicit ortho while Ctrl is held, drag gestures while the drag
 * button is down, and shakes otherwise.
 */
#include "input/mouse_handler.h"

#include "cadlink/posting.h"
#include "core/app.h"
#include "input/direction.h"
#include "input/hook_dispatch.h"
#include "platform/hook_interest.h"
#include "tables/popup_timer.h"

namespace tolvane {
namespace {

constexpr std::uint32_t kMouseMove = 512;
constexpr std::uint32_t kLeftDown = 513;
constexpr std::uint32_t kLeftUp = 514;
constexpr std::uint32_t kLeftDoubleClick = 515;
constexpr std::uint32_t kRightDown = 516;
constexpr std::uint32_t kRightUp = 517;
// These three tolerances are passed to ClassifyDirection; each detector uses its own.
constexpr double kDragTolerance = 5;
constexpr double kShakeTolerance = 40;
constexpr double kOrthoTolerance = 20;
// Ticks after a shake fires during which moves are ignored.
constexpr std::uint32_t kShakeLockOut = 500;

struct ButtonRoles {
  std::uint32_t dragDown;
  std::uint32_t dragUp;
  std::uint32_t popupDown;
};

ButtonRoles RolesOf(App& app) {
  // With the swap setting, the right button drags and the left opens the popup.
  if (app.settings.TvSwapDragButton != 0) return {kRightDown, kRightUp, kLeftDown};
  return {kLeftDown, kLeftUp, kRightDown};
}

void ClearDrag(App& app) {
  app.drag.DragButtonDown = false;
  app.zoom.ZoomPending = false;
  app.drag.DragFired = false;
}

// Passes a message the program posted itself, without its marker. True when it was one.
bool PassReplay(HookMessage& message) {
  // Removing the marker restores the wParam the message was posted with. A press posted as marker
  // + 1 arrives with wParam 1, the left-button key-state flag.
  if (message.wParam < kOwnClickMarker) return false;
  message.wParam -= kOwnClickMarker;
  return true;
}

// Explicit ortho: the direction from where Ctrl went down switches the CAD's ortho mode. True
// when the cursor is still within the dead zone, where the shake detection runs instead.
bool OrthoStep(App& app, Point cursor) {
  KeyTracking& keys = app.keys;
  // Inside the dead zone around the Ctrl point ortho is not touched, and the true answer lets
  // OnMove go on to shake detection.
  if (Distance(cursor, keys.OrthoRefPoint) <= app.settings.TvMouseGestureSensitive) return true;
  keys.CtrlMoved = true;
  // While the logical left button is down, the ortho state is left alone; false still skips the
  // shake detection.
  if (LogicalLeftDown(app)) return false;
  if (!IsDiagonal(ClassifyDirection(cursor, keys.OrthoRefPoint, kOrthoTolerance))) {
    // OrthoOn keeps the last state posted, so each command is sent only on a change.
    if (keys.OrthoOn != 1) {
      PostCommand(app, "'ORTHO ON ");
      keys.OrthoOn = 1;
    }
  } else if (keys.OrthoOn != 0) {
    PostCommand(app, "'ORTHO OFF ");
    keys.OrthoOn = 0;
  }
  return false;
}

void DragStep(App& app, HookMessage& message, Point cursor) {
  DragTracking& drag = app.drag;
  // Small moves from the start point neither fire nor reset it.
  if (Distance(cursor, drag.DragStart) <= app.settings.TvDragGestureSensitive) return;
  std::int16_t direction = ClassifyDirection(cursor, drag.DragStart, kDragTolerance);
  // A non-diagonal move is ignored and DragStart is kept, so a later diagonal is still measured
  // from the press.
  if (!IsDiagonal(direction)) return;
  drag.DragFired = true;
  drag.DragStart = cursor;
  const Settings& settings = app.settings;
  switch (direction) {
    case 2:
      // The move is swallowed once the zoom window starts.
      message.message = 0;
      StartZoomWindow(app, message.window, drag.DragDownLParam);
      break;
    // Run once the hook has its answer, as every command is: a script or a slow component would
    // otherwise hold the CAD's thread.
    case 4: PostCommand(app, settings.TvActDragLeftDown); break;
    case 8: PostCommand(app, settings.TvActDragRightUp); break;
    default: PostCommand(app, settings.TvActDragLeftUp); break;
  }
}

bool IsShake(const ShakeTracking& shake, std::int16_t a, std::int16_t b) {
  return (shake.ShakeHistory[0].direction == a && shake.ShakeHistory[1].direction == b &&
          shake.ShakeHistory[2].direction == a) ||
         (shake.ShakeHistory[0].direction == b && shake.ShakeHistory[1].direction == a &&
          shake.ShakeHistory[2].direction == b);
}

void ShakeStep(App& app, Point cursor) {
  ShakeTracking& shake = app.shake;
  std::uint32_t now = app.host.desktop.TickCount();
  // Right after a shake fires, moves within 500 ticks are dropped. Clearing ShakeFiredTime
  // afterwards ends the lockout for later moves.
  if (now < shake.ShakeFiredTime + kShakeLockOut) return;
  shake.ShakeFiredTime = 0;
  // The last point only advances past the sensitivity distance, so slow creeping adds up to one
  // step.
  if (Distance(cursor, shake.ShakeLastPoint) <= app.settings.TvMouseGestureSensitive) return;
  std::int16_t direction = ClassifyDirection(cursor, shake.ShakeLastPoint, kShakeTolerance);
  shake.ShakeLastPoint = cursor;
  // Diagonal steps move the reference point but never enter the history.
  if (IsDiagonal(direction)) return;
  auto& history = shake.ShakeHistory;
  if (shake.ShakeCount == 0) {
    history[0] = {now, direction};
    shake.ShakeCount = 1;
    return;
  }
  // Moving on in the same direction only refreshes that entry's time.
  if (history[shake.ShakeCount - 1].direction == direction) {
    history[shake.ShakeCount - 1].time = now;
    return;
  }
  // The history keeps the last three direction changes, oldest first.
  if (shake.ShakeCount == 3) {
    history[0] = history[1];
    history[1] = history[2];
  } else {
    ++shake.ShakeCount;
  }
  history[shake.ShakeCount - 1] = {now, direction};
  // Suppose the history is directions 1, 5, 1 at times 100, 300, 450, and TvMouseGestureTime is
  // 500. Then 450 < 600, so a horizontal shake fires. Had it started at 0, 450 < 500 would still
  // fire; at time 600 it would not.
  if (shake.ShakeCount < 3 ||
      now >= history[0].time + static_cast<std::uint32_t>(app.settings.TvMouseGestureTime)) {
    return;
  }
  const std::string* command = nullptr;
  if (IsShake(shake, 1, 5)) command = &app.settings.TvActMouseShakeHorizental;
  if (IsShake(shake, 3, 7)) command = &app.settings.TvActMouseShakeVertical;
  if (!command) return;
  shake.ShakeFiredTime = app.host.desktop.TickCount();
  PostCommand(app, *command);
  // The history restarts empty after a shake fires.
  shake.ShakeCount = 0;
}

void OnMove(App& app, HookMessage& message) {
  Point cursor = app.host.desktop.CursorPosition();
  const Settings& settings = app.settings;
  // Ortho takes precedence, so while Ctrl ortho is active drag gestures are not checked.
  if (settings.TvUseExplicitOrtho != 0 && app.keys.CtrlOrthoActive) {
    if (!OrthoStep(app, cursor)) return;
  } else if (settings.TvUseDragGesture != 0 && app.drag.DragButtonDown && !app.drag.DragFired) {
    DragStep(app, message, cursor);
  }
  // No shake detection while the drag button is held.
  if (app.drag.DragButtonDown) return;
  if (settings.TvUseMouseGesture != 0) ShakeStep(app, cursor);
}

void OnDragButtonDown(App& app, HookMessage& message) {
  if (PassReplay(message)) return;
  ClearDrag(app);
  // With Shift or Ctrl held, DragButtonDown stays false and the press passes untouched.
  if (ShiftDown(app) || CtrlDown(app)) return;  // the CAD's own dragging inside its commands
  app.drag.DragButtonDown = true;
  if (app.settings.TvUseDragGesture == 0) return;
  app.drag.DragStart = app.host.desktop.CursorPosition();
  app.drag.DragDownLParam = message.lParam;
  // The press is held back; OnDragButtonUp replays it when no gesture fired.
  message.message = 0;
}

void OnDragButtonUp(App& app, HookMessage& message) {
  if (PassReplay(message)) return;
  if (!app.drag.DragButtonDown) return;
  app.drag.DragButtonDown = false;
  // DragButtonDown is cleared first. With gestures off, or Ctrl or Shift held at release, the
  // release passes through as it came.
  if (app.settings.TvUseDragGesture == 0 || CtrlDown(app) || ShiftDown(app)) return;
  Desktop& desktop = app.host.desktop;
  bool swapped = app.settings.TvSwapDragButton != 0;
  if (app.zoom.ZoomPending) {
    // The release point is the zoom window's second corner.
    desktop.PostMessage(message.window, kLeftDown, kOwnClickMarker + 1, message.lParam);
    desktop.SendMessage(message.window, kLeftUp, kOwnClickMarker, message.lParam);
  } else if (!app.drag.DragFired) {
    // No gesture: the held-back press becomes a click at the release point.
    desktop.PostMessage(message.window, swapped ? kRightDown : kLeftDown,
                        kOwnClickMarker + (swapped ? 1 : 0) + 1, message.lParam);
    if (swapped) {
      desktop.PostMessage(message.window, kRightUp, kOwnClickMarker, message.lParam);
    } else {
      desktop.SendMessage(message.window, kLeftUp, kOwnClickMarker, message.lParam);
    }
  }
  app.zoom.ZoomPending = false;
  app.drag.DragFired = false;
  message.message = 0;
}

void OnPopupButtonDown(App& app, HookMessage& message) {
  if (PassReplay(message)) return;
  // The popup opens only when the setting is on and DragButtonDown(app) answers true; otherwise
  // the press passes untouched.
  if (app.settings.TvUsePopupMenu == 0 || !DragButtonDown(app)) return;
  app.drag.DragButtonDown = false;
  app.drag.DragFired = false;
  message.message = 0;
  RequestPopup(app, PopupMode::MainMenu);
}

}  // namespace

void OnMouseMessage(App& app, HookMessage& message) {
  // A left release outside the drawing view clears the drag state, so a press that left the view
  // does not stay pending.
  if (!IsDrawingView(app, message.window)) {
    if (message.message == kLeftUp) ClearDrag(app);
    return;
  }
  ButtonRoles roles = RolesOf(app);
  if (message.message == kMouseMove) {
    OnMove(app, message);
  } else if (message.message == roles.popupDown) {
    OnPopupButtonDown(app, message);
  } else if (message.message == kLeftDoubleClick) {
    // A double click gets an extra marked left release posted. OnDragButtonUp strips its marker
    // when the left button is the drag button.
    app.host.desktop.PostMessage(message.window, kLeftUp, kOwnClickMarker, message.lParam);
  } else if (message.message == roles.dragDown) {
    OnDragButtonDown(app, message);
  } else if (message.message == roles.dragUp) {
    OnDragButtonUp(app, message);
  }
}

}  // namespace tolvane
