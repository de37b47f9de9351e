/*
 * Runs the simulated CAD as windows on a SimDesktop. Start creates a SimCad and the window tree
 * (main window, MDI client, drawing frame, view) plus a separate text window, all on one thread
 * id. The view and any Zodav edit window send their hook messages to OnViewMessage, which turns
 * them into CAD input: key downs go through OnKey, characters are typed, left clicks are mapped
 * from view pixels to drawing points, and a right button release acts as Enter. Running() means
 * cad_ exists, so Close and the destructor remove the windows and reset cad_, after which the
 * handlers do nothing. ToDrawing and ToClient read the running CAD's view box, so they need a
 * started CAD.
 */
#include "sim/sim_cad_process.h"

#include <cmath>

#include "sim/sim_keyboard.h"

namespace tolvane::sim {
namespace {

// These are the Windows message numbers for key down, character, left button down and right button
// up, compared against the hooked message's number.
constexpr std::uint32_t kKeyDown = 256;
constexpr std::uint32_t kChar = 258;
constexpr std::uint32_t kLeftButtonDown = 513;
constexpr std::uint32_t kRightButtonUp = 517;
// What an active input method delivers in place of the key.
constexpr int kProcessKey = 229;

// lParam holds the client x in its low 16 bits and y in the next 16, each signed; the int16_t
// casts keep negative coordinates, so a low word of 0xFFFF gives x = -1, not 65535.
Point ClientPointOf(std::intptr_t lParam) {
  return {static_cast<std::int16_t>(lParam & 0xFFFF),
          static_cast<std::int16_t>((lParam >> 16) & 0xFFFF)};
}

int Width(const Rect& rect) { return rect.right - rect.left; }
int Height(const Rect& rect) { return rect.bottom - rect.top; }

}  // namespace

// A process destroyed while running closes first, so its windows do not stay on the desktop.
SimCadProcess::~SimCadProcess() {
  if (Running()) Close();
}

// The release is kept for every later Start and is also passed to the CAD already running, if
// there is one.
void SimCadProcess::SetRelease(CadRelease release) {
  release_ = release;
  if (Running()) cad_->SetRelease(release);
}

void SimCadProcess::Start() {
  if (Running()) return;
  // The SimCad exists before any window, so a message sent while the windows are being built finds
  // Running() true.
  cad_ = std::make_unique<SimCad>();
  cad_->SetRelease(release_);
  auto window = [&](WindowHandle parent, const char* title, const char* className, Rect rect) {
    SimWindow each;
    each.parent = parent;
    each.title = title;
    each.className = className;
    each.rect = rect;
    each.threadId = kThreadId;
    return desktop_.CreateWindow(std::move(each));
  };
  // Each parent is created before its children so that they can name its handle; a parent of 0
  // makes a top-level window.
  mainWindow_ = window(0, "AutoCAD LT - [Drawing1.dwg]", "Afx:400000:8", {0, 0, 1280, 984});
  mdiClient_ = window(mainWindow_, "", "MDIClient", {0, 60, 1280, 800});
  frame_ = window(mdiClient_, "Drawing1.dwg", "Afx:400000:b", {0, 60, 1280, 800});
  // The view is built by hand rather than through the lambda because only it needs a message
  // handler.
  SimWindow view;
  view.parent = frame_;
  view.className = "AfxFrameOrView";
  view.rect = kViewRect;
  view.threadId = kThreadId;
  view.onMessage = [this](const HookMessage& message) { OnViewMessage(message); };
  view_ = desktop_.CreateWindow(std::move(view));
  textWindow_ = window(0, "AutoCAD LT テキスト ウィンドウ - Drawing1.dwg", "AcadTextWindow",
                       {200, 200, 800, 600});
}

WindowHandle SimCadProcess::AddZodavWindow() {
  SimWindow frame;
  frame.parent = mainWindow_;
  frame.title = "Zodav Navigator";
  frame.className = "#32770";
  frame.threadId = kThreadId;
  WindowHandle parent = desktop_.CreateWindow(std::move(frame));
  SimWindow input;
  input.parent = parent;
  input.className = "Edit";
  input.threadId = kThreadId;
  input.onMessage = [this](const HookMessage& message) { OnViewMessage(message); };
  return desktop_.CreateWindow(std::move(input));
}

void SimCadProcess::Close() {
  if (!Running()) return;
  // Only the two windows with no parent are destroyed by name; all five handles are then zeroed.
  desktop_.DestroyWindow(textWindow_);
  desktop_.DestroyWindow(mainWindow_);
  mainWindow_ = mdiClient_ = frame_ = view_ = textWindow_ = 0;
  cad_.reset();
}

// Linear map from the 800 x 600 view to the drawing's view box, with y flipped because client y
// grows downwards. Example: view box (0,0)-(400,300) and client point (200,150) give x = 0 +
// 200*400/800 = 100 and y = 300 - 150*300/600 = 225.
CadPoint SimCadProcess::ToDrawing(Point client) const {
  CadPoint min = cad_->ViewMin();
  CadPoint max = cad_->ViewMax();
  return {min.x + client.x * (max.x - min.x) / Width(kViewRect),
          max.y - client.y * (max.y - min.y) / Height(kViewRect)};
}

// The inverse of ToDrawing, rounded to the nearest pixel; with the same view box the drawing point
// (100,225) maps back to (200,150).
Point SimCadProcess::ToClient(CadPoint drawing) const {
  CadPoint min = cad_->ViewMin();
  CadPoint max = cad_->ViewMax();
  return {static_cast<std::int32_t>(std::lround((drawing.x - min.x) * Width(kViewRect) /
                                                (max.x - min.x))),
          static_cast<std::int32_t>(std::lround((max.y - drawing.y) * Height(kViewRect) /
                                                (max.y - min.y)))};
}

void SimCadProcess::OnViewMessage(const HookMessage& message) {
  // A message that arrives after Close has no CAD to reach and is dropped.
  if (!Running()) return;
  switch (message.message) {
    case kKeyDown:
      OnKey(static_cast<int>(message.wParam));
      break;
    case kChar:
      // Only the low byte of wParam is typed, as one char.
      cad_->Type(std::string(1, static_cast<char>(message.wParam)));
      break;
    case kLeftButtonDown:
      cad_->Click(ToDrawing(ClientPointOf(message.lParam)));
      break;
    case kRightButtonUp:
      cad_->Enter();  // the right button confirms, as Enter does
      break;
    default:
      break;
  }
}

// The key as the window's translation of it arrives: what it types, with Shift as it is held.
void SimCadProcess::OnKey(int virtualKey) {
  // Enter, Space, Backspace and Escape have their own CAD actions; the input-method key returns
  // before the key table so that it types nothing.
  switch (virtualKey) {
    case vk::kReturn: cad_->Enter(); return;
    case vk::kSpace: cad_->Space(); return;
    case vk::kBack: cad_->Backspace(); return;
    case vk::kEscape: cad_->Escape(); return;
    case kProcessKey: return;
    default: break;
  }
  const SimKey* key = KeyByVirtualKey(virtualKey);
  // Keys that are not in the key table are ignored.
  if (!key) return;
  // The Shift state is read from the desktop at the moment of the key down, and a key with empty
  // text for that state types nothing.
  const char* typed = desktop_.KeyDown(vk::kShift) ? key->shifted : key->plain;
  if (*typed != '\0') cad_->Type(typed);
}

}  // namespace tolvane::sim
