// The receiver's side of an offer: only a fresh offer in the agreed form reaches the callback, and
// the answer carries what the callback left.
#include <gtest/gtest.h>

#include "win32/hook/hook_protocol.h"
#include "win32/hook_receiver.h"

namespace tolvane {
namespace {

TEST(HookReceiver, OnlyAFreshOfferInTheAgreedFormReachesTheCallback) {
  struct Case {
    const char* name;
    ULONG_PTR tag;
    DWORD size;
    DWORD age;
    bool reachesCallback;
  };
  const Case cases[] = {
      {"fresh offer", hook::kOfferTag, sizeof(hook::HookOffer), 0, true},
      {"offer the CAD gave up on", hook::kOfferTag, sizeof(hook::HookOffer),
       hook::kOfferTimeOutMs + 50, false},
      {"offer too near its time-out for the answer to get back", hook::kOfferTag,
       sizeof(hook::HookOffer), hook::kOfferTimeOutMs - 10, false},
      {"other copy-data message", hook::kOfferTag + 1, sizeof(hook::HookOffer), 0, false},
      {"offer of another layout", hook::kOfferTag, sizeof(hook::HookOffer) - 8, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HookReceiver receiver;
    int calls = 0;
    receiver.SetCallback([&](HookMessage& message) {
      ++calls;
      message.message = 0;
    });
    hook::HookOffer offer;
    offer.message = WM_KEYDOWN;
    offer.wParam = 'A';
    offer.offeredTick = GetTickCount() - c.age;
    COPYDATASTRUCT data = {c.tag, c.size, &offer};

    LRESULT answer = SendMessageW(receiver.Handle(), WM_COPYDATA, 0,
                                  reinterpret_cast<LPARAM>(&data));

    EXPECT_EQ(calls, c.reachesCallback ? 1 : 0);
    EXPECT_EQ(answer, c.reachesCallback ? hook::kSwallow : hook::kPass);
  }
}

}  // namespace
}  // namespace tolvane
