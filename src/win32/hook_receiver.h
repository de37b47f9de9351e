// Tolvane's end of the window hook: a message-only window that takes the offers the hook library
// sends from the CAD's thread, hands each to the callback and answers with what it left, and
// whose timer keeps the heartbeat going.
#pragma once

#include <functional>

#include "platform/window_hook.h"
#include "win32/message_window.h"

namespace tolvane {

inline constexpr wchar_t kHookReceiverClass[] = L"Tolvane.HookReceiver";

class HookReceiver : public MessageWindow {
 public:
  HookReceiver();

  // An empty callback lets every offer pass untouched.
  void SetCallback(std::function<void(HookMessage&)> onMessage);
  // Calls `beat` every hook::kHeartbeatIntervalMs for as long as this thread pumps messages, which
  // is what the heartbeat means: the thread would answer an offer now. An empty one stops.
  void SetHeartbeat(std::function<void()> beat);
  // While the callback runs: false once the CAD's thread has stopped waiting for the answer.
  bool OfferAwaited() const;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT Answer(const COPYDATASTRUCT& data);

  std::function<void(HookMessage&)> onMessage_;
  std::function<void()> beat_;
  // The offer being answered, when it was made; an offer that comes in meanwhile nests.
  DWORD answeringTick_ = 0;
};

}  // namespace tolvane
