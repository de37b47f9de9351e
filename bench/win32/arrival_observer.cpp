#include "bench/win32/arrival_observer.h"

#include <string>

#include "standin/arrival_report.h"

namespace tolvane::bench {

ArrivalObserver::ArrivalObserver() {
  Create(L"Tolvane.ArrivalObserver", L"", 0, 0, 0, 0, HWND_MESSAGE);
  std::wstring handle = std::to_wstring(reinterpret_cast<std::uintptr_t>(Handle()));
  SetEnvironmentVariableW(standin::kObserverVariable, handle.c_str());
}

std::optional<std::int64_t> ArrivalObserver::Taken(wchar_t unit, std::int64_t since) const {
  for (const Taking& taking : taken_) {
    if (taking.unit == unit && taking.at >= since) return taking.at;
  }
  return std::nullopt;
}

std::optional<std::int64_t> ArrivalObserver::PromptShown(std::int64_t since) const {
  for (std::int64_t at : prompts_) {
    if (at >= since) return at;
  }
  return std::nullopt;
}

void ArrivalObserver::Forget() {
  taken_.clear();
  prompts_.clear();
}

LRESULT ArrivalObserver::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case standin::kCharacterTaken:
      taken_.push_back({static_cast<wchar_t>(wParam), static_cast<std::int64_t>(lParam)});
      return 0;
    case standin::kPromptShown:
      prompts_.push_back(static_cast<std::int64_t>(lParam));
      return 0;
    default:
      return MessageWindow::HandleMessage(message, wParam, lParam);
  }
}

std::int64_t Now() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

std::int64_t After(std::int64_t from, double milliseconds) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  // For example, 50 ms at a counter frequency of 10 000 000 adds 500 000 ticks.
  return from + static_cast<std::int64_t>(milliseconds * static_cast<double>(frequency.QuadPart) /
                                          1000.0);
}

void PumpUntilCounter(std::int64_t until) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    std::int64_t left = until - Now();
    if (left <= 0) return;
    // Integer division rounds down (15 000 ticks left at 10 MHz gives 1 ms), so the wait can end
    // early; the loop then pumps and checks again.
    auto waitMs = static_cast<DWORD>(left * 1000 / frequency.QuadPart);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, waitMs, QS_ALLINPUT);
  }
}

}  // namespace tolvane::bench
