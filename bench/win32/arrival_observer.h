// The benchmark's window that the stand-in CAD reports its arrivals to (standin/arrival_report.h):
// each character its drawing view took and each new prompt, stamped with the performance counter.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "win32/message_window.h"

namespace tolvane::bench {

class ArrivalObserver : private MessageWindow {
 public:
  // Names this window in the environment, for the stand-in started after it.
  ArrivalObserver();

  // When the view took `unit`, the first time at or after `since`.
  std::optional<std::int64_t> Taken(wchar_t unit, std::int64_t since) const;
  // When the first prompt at or after `since` stood at the command line.
  std::optional<std::int64_t> PromptShown(std::int64_t since) const;
  void Forget();

 private:
  struct Taking {
    wchar_t unit;
    std::int64_t at;
  };

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  std::vector<Taking> taken_;
  std::vector<std::int64_t> prompts_;
};

// The performance counter now.
std::int64_t Now();
// The counter `milliseconds` after `from`.
std::int64_t After(std::int64_t from, double milliseconds);
// Handles this thread's messages (the arrivals among them) until the counter reaches `until`.
void PumpUntilCounter(std::int64_t until);

}  // namespace tolvane::bench
