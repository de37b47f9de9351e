// Tolvane's end of the window hook: a message-only window that takes the offers the hook library
// sends from the CAD's thread, hands each to the callback and answers with what it left.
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
  // While the callback runs: false once the CAD's thread has stopped waiting for the answer.
  bool OfferAwaited() const;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT Answer(const COPYDATASTRUCT& data);

  std::function<void(HookMessage&)> onMessage_;
  // The offer being answered, when it was made; an offer that comes in meanwhile nests.
  DWORD answeringTick_ = 0;
};

}  // namespace tolvane
