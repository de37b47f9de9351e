#include "tests/win32/message_box_watch.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <utility>

#include "tests/win32/window_class.h"
#include "win32/wide_text.h"

namespace tolvane::test {
namespace {

// The static control that holds a message box's text.
constexpr int kBoxTextId = 0xFFFF;
constexpr DWORD kPollMs = 10;
// Bounds on what a box takes: to settle once shown, and to close once pressed.
constexpr DWORD kSettleMs = 1000;
constexpr DWORD kCloseMs = 5000;

// The text a window keeps, read without a message to its thread (which may be busy elsewhere
// while the watcher reads).
std::wstring WideText(HWND window) {
  wchar_t text[1024] = {};
  InternalGetWindowText(window, text, 1024);
  return text;
}

// "はい(&Y)" as "はい", "&OK" as "OK".
std::string WithoutAccessKey(std::wstring caption) {
  if (size_t open = caption.rfind(L"(&"); open != std::wstring::npos && caption.ends_with(L")")) {
    caption.erase(open);
  }
  std::erase(caption, L'&');
  return WideToUtf8(caption);
}

bool IsTopmost(HWND window) {
  return window && (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// A shown message box of the thread: a dialog of the system's class holding the box's text.
HWND OpenBox(DWORD thread) {
  HWND found = nullptr;
  EnumThreadWindows(
      thread,
      [](HWND window, LPARAM data) -> BOOL {
        if (ClassOf(window) != L"#32770" || !IsWindowVisible(window) ||
            !GetDlgItem(window, kBoxTextId)) {
          return TRUE;
        }
        *reinterpret_cast<HWND*>(data) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// The visible buttons of a box, left to right.
std::vector<HWND> Buttons(HWND box) {
  std::vector<HWND> buttons;
  EnumChildWindows(
      box,
      [](HWND child, LPARAM data) -> BOOL {
        if (ClassOf(child) == L"Button" && IsWindowVisible(child)) {
          reinterpret_cast<std::vector<HWND>*>(data)->push_back(child);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&buttons));
  std::sort(buttons.begin(), buttons.end(), [](HWND a, HWND b) {
    RECT first = {};
    RECT second = {};
    GetWindowRect(a, &first);
    GetWindowRect(b, &second);
    return first.left < second.left;
  });
  return buttons;
}

bool ActiveInThread(HWND window, DWORD thread) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(thread, &info) && info.hwndActive == window;
}

template <typename Condition>
bool WaitFor(Condition done, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start >= timeoutMs) return false;
    Sleep(kPollMs);
  }
  return true;
}

// The top-level windows, front to back, taken at once: a walk window by window breaks off where
// a window goes away under it (a box just closed, say, which Wine takes a while to destroy).
std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> windows;
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  return windows;
}

// What the box looks like now.
SeenBox Look(HWND box, DWORD thread) {
  SeenBox seen;
  seen.text = WideToUtf8(WideText(GetDlgItem(box, kBoxTextId)));
  seen.title = WideToUtf8(WideText(box));
  for (HWND button : Buttons(box)) seen.buttons.push_back(WithoutAccessKey(WideText(button)));
  seen.owner = GetWindow(box, GW_OWNER);
  seen.ownerTopmost = IsTopmost(seen.owner);
  seen.ownerDisabled = seen.owner && !IsWindowEnabled(seen.owner);
  seen.topmost = IsTopmost(box);
  std::vector<HWND> frontToBack = TopLevelWindows();
  auto boxAt = std::find(frontToBack.begin(), frontToBack.end(), box);
  seen.aboveOwner =
      seen.owner && std::find(boxAt, frontToBack.end(), seen.owner) != frontToBack.end();
  RECT boxRect = {};
  GetWindowRect(box, &boxRect);
  for (auto above = frontToBack.begin(); above != boxAt; ++above) {
    RECT aboveRect = {};
    RECT overlap = {};
    if (IsWindowVisible(*above) && !IsIconic(*above) && GetWindowRect(*above, &aboveRect) &&
        IntersectRect(&overlap, &aboveRect, &boxRect)) {
      seen.coveredBy.push_back(WideToUtf8(ClassOf(*above)));
    }
  }
  seen.uncovered = seen.coveredBy.empty();
  seen.active = ActiveInThread(box, thread);
  seen.foreground = GetForegroundWindow() == box;
  return seen;
}

// The box has come up as a box should: active, in front, above its owner and uncovered.
bool Settled(const SeenBox& seen) {
  return seen.active && seen.foreground && (!seen.owner || seen.aboveOwner) && seen.uncovered;
}

std::string Describe(HWND window) {
  if (!window) return "no window";
  std::ostringstream text;
  text << WideToUtf8(ClassOf(window)) << " \"" << WideToUtf8(WideText(window)) << "\"";
  return text.str();
}

}  // namespace

SeenBox LookAtBox(HWND box) { return Look(box, GetWindowThreadProcessId(box, nullptr)); }

MessageBoxWatch::MessageBoxWatch(std::initializer_list<BoxAnswer> answers)
    : thread_(GetCurrentThreadId()), answers_(answers) {
  watcher_ = std::thread([this] { Watch(); });
}

MessageBoxWatch::~MessageBoxWatch() {
  stop_ = true;
  watcher_.join();
  std::lock_guard lock(mutex_);
  size_t answered = 0;
  for (const SeenBox& box : seen_) answered += box.pressed.empty() ? 0 : 1;
  for (size_t index = answered; index < answers_.size(); ++index) {
    ADD_FAILURE() << "no message box came with \"" << answers_[index].text << "\"";
  }
  for (const std::string& failure : failures_) ADD_FAILURE() << failure;
}

std::vector<SeenBox> MessageBoxWatch::Seen() const {
  std::lock_guard lock(mutex_);
  return seen_;
}

void MessageBoxWatch::Watch() {
  std::set<HWND> answered;
  while (!stop_) {
    HWND box = OpenBox(thread_);
    if (box && !answered.contains(box)) {
      Answer(box);
      answered.insert(box);
    }
    Sleep(kPollMs);
  }
}

void MessageBoxWatch::Answer(HWND box) {
  // Shown first, activated and brought up just after: looked at once settled, or as it was last
  // seen when it does not settle.
  SeenBox seen;
  WaitFor([&] { return Settled(seen = Look(box, thread_)); }, kSettleMs);
  size_t next = 0;
  {
    std::lock_guard lock(mutex_);
    for (const SeenBox& earlier : seen_) next += earlier.pressed.empty() ? 0 : 1;
  }
  std::string failure;
  std::string wanted;
  if (next < answers_.size() && seen.text.find(answers_[next].text) != std::string::npos) {
    wanted = answers_[next].button;
  } else {
    failure = "an unexpected message box: \"" + seen.text + "\"";
  }
  std::vector<HWND> buttons = Buttons(box);
  HWND press = nullptr;
  for (size_t index = 0; index < buttons.size() && !wanted.empty(); ++index) {
    if (seen.buttons[index] == wanted) press = buttons[index];
  }
  if (!wanted.empty() && !press) {
    std::string shown;
    for (const std::string& caption : seen.buttons) shown += " \"" + caption + "\"";
    failure = "the box \"" + seen.text + "\" has no button \"" + wanted + "\", only" + shown;
  }
  if (press) {
    seen.pressed = wanted;
  } else {
    // Dismissed as the user would who does not want it: Cancel, No or OK.
    for (int id : {IDCANCEL, IDNO, IDOK}) {
      HWND button = GetDlgItem(box, id);
      if (button && IsWindowVisible(button)) {
        press = button;
        break;
      }
    }
  }
  {
    std::lock_guard lock(mutex_);
    seen_.push_back(seen);
    if (!failure.empty()) failures_.push_back(failure);
  }
  if (press) {
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(press), BN_CLICKED),
                 reinterpret_cast<LPARAM>(press));
  }
  if (!WaitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); }, kCloseMs)) {
    std::lock_guard lock(mutex_);
    failures_.push_back("the box \"" + seen.text + "\" did not close when pressed");
    PostMessageW(box, WM_CLOSE, 0, 0);
  }
}

::testing::AssertionResult OwnedAndOnTop(const SeenBox& box, HWND owner) {
  std::vector<std::string> wrong;
  if (box.owner != owner) {
    wrong.push_back("owned by " + Describe(box.owner) + " instead of " + Describe(owner));
  }
  if (owner) {
    if (!box.ownerDisabled) wrong.push_back("its owner took input while it was open");
    if (!box.aboveOwner) wrong.push_back("it was not above its owner");
    if (box.ownerTopmost && !box.topmost) wrong.push_back("its owner is topmost and it was not");
  } else if (!box.topmost) {
    wrong.push_back("it had no owner and was not topmost");
  }
  if (!box.active) wrong.push_back("it was not the active window");
  if (!box.foreground) wrong.push_back("it was not in front");
  for (const std::string& cover : box.coveredBy) wrong.push_back("a " + cover + " covered it");
  if (wrong.empty()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult result = ::testing::AssertionFailure();
  result << "the box \"" << box.text << "\":";
  for (const std::string& problem : wrong) result << " " << problem << ";";
  return result;
}

}  // namespace tolvane::test
