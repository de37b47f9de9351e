#include "win32/hook_receiver.h"

#include <cstring>
#include <utility>

#include "core/guard.h"
#include "win32/hook/hook_protocol.h"

namespace tolvane {
namespace {

constexpr UINT_PTR kHeartbeatTimer = 1;

}  // namespace

HookReceiver::HookReceiver() {
  Create(kHookReceiverClass, L"", 0, 0, 0, 0, HWND_MESSAGE);
  // Offers come from the CAD's process, which may run at a lower integrity level than Tolvane.
  ChangeWindowMessageFilterEx(Handle(), WM_COPYDATA, MSGFLT_ALLOW, nullptr);
}

void HookReceiver::SetCallback(std::function<void(HookMessage&)> onMessage) {
  onMessage_ = std::move(onMessage);
}

void HookReceiver::SetHeartbeat(std::function<void()> beat) {
  beat_ = std::move(beat);
  if (beat_) {
    SetTimer(Handle(), kHeartbeatTimer, hook::kHeartbeatIntervalMs, nullptr);
  } else {
    KillTimer(Handle(), kHeartbeatTimer);
  }
}

LRESULT HookReceiver::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == kHeartbeatTimer) {
    if (beat_) beat_();
    return 0;
  }
  if (message != WM_COPYDATA) return MessageWindow::HandleMessage(message, wParam, lParam);
  return Answer(*reinterpret_cast<const COPYDATASTRUCT*>(lParam));
}

bool HookReceiver::OfferAwaited() const {
  return GetTickCount() - answeringTick_ < hook::kLatestAnswerAgeMs;
}

LRESULT HookReceiver::Answer(const COPYDATASTRUCT& data) {
  if (data.dwData != hook::kOfferTag || data.cbData != sizeof(hook::HookOffer) || !onMessage_) {
    return hook::kPass;
  }
  hook::HookOffer offer;
  std::memcpy(&offer, data.lpData, sizeof offer);
  DWORD outerTick = std::exchange(answeringTick_, offer.offeredTick);
  // Reached after the time-out: the CAD has passed the message on already, so acting on it now
  // (swallowing a key and running a command instead) would do both.
  if (!OfferAwaited()) {
    answeringTick_ = outerTick;
    return hook::kPass;
  }

  HookMessage hooked{static_cast<WindowHandle>(offer.window), offer.message, static_cast<std::uintptr_t>(offer.wParam),
                     static_cast<std::intptr_t>(offer.lParam)};
  // A copy: the callback may switch the hook off or on again, replacing onMessage_.
  std::function<void(HookMessage&)> onMessage = onMessage_;
  bool handled = false;
  RunGuarded([&] {
    onMessage(hooked);
    handled = true;
  });
  bool awaited = OfferAwaited();
  answeringTick_ = outerTick;
  // A handler that failed has its action abandoned, the message included; one that took too long
  // is answered for nothing.
  if (!handled || !awaited) return hook::kPass;
  if (hooked.message == 0) return hook::kSwallow;
  // The handlers replace key codes and button flags only, which the answer carries.
  if (hooked.wParam != offer.wParam && hook::AnswerCarries(hooked.wParam)) {
    return hook::ChangeWParamAnswer(static_cast<std::uint32_t>(hooked.wParam));
  }
  return hook::kPass;
}

}  // namespace tolvane
