#include "tests/win32/when_shown.h"

#include <utility>

namespace tolvane::test {
namespace {

constexpr UINT kTickMs = 100;

std::deque<ShownStep> pendingSteps;

void CALLBACK TakeStepOnShownWindow(HWND, UINT, UINT_PTR, DWORD) {
  if (pendingSteps.empty()) return;
  HWND window = FindWindowW(pendingSteps.front().className, nullptr);
  if (!window || !IsWindowVisible(window)) return;
  std::function<void(HWND)> act = std::move(pendingSteps.front().act);
  pendingSteps.pop_front();
  act(window);
}

}  // namespace

WhenShown::WhenShown(std::deque<ShownStep> steps)
    : timer_(SetTimer(nullptr, 0, kTickMs, TakeStepOnShownWindow)) {
  pendingSteps = std::move(steps);
}

WhenShown::~WhenShown() {
  KillTimer(nullptr, timer_);
  pendingSteps.clear();
}

bool WhenShown::Done() { return pendingSteps.empty(); }

}  // namespace tolvane::test
