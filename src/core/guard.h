// Every event handler (timer tick, hook message, click, menu choice) runs through this guard: a
// failure abandons the handler's action and never reaches the message loop.
#pragma once

#include <exception>

namespace tolvane {

template <typename Handler>
void RunGuarded(Handler&& handler) noexcept {
  try {
    handler();
  } catch (const std::exception&) {
    // The handler's action is abandoned; nothing is logged.
  }
}

}  // namespace tolvane
