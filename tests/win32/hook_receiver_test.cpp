// The receiver's side of an offer: only a fresh offer in the agreed form reaches the callback, and
// the answer carries what the callback left.
#include <gtest/gtest.h>

#include "win32/hook/hook_protocol.h"
#include "win32/hook_receiver.h"

namespace tolvane {
namespace {

// Each case varies one property of the offer: tag, size or age. Only an offer that is fresh,
// full-size and carries the offer tag may reach the callback.
TEST(HookReceiver, OnlyAFreshOfferInTheAgreedFormReachesTheCallback) {
  struct Case {
    const char* name;
    ULONG_PTR tag;
    DWORD size;
    DWORD age;
    bool reachesCallback;
  };
  // The offer aged kOfferTimeOutMs - 10 is refused as well, so the receiver keeps a margin before
  // the time-out, not just the time-out itself.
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
      // The callback clears the message, and the receiver then answers kSwallow; an offer that
      // never reaches it gets kPass.
      message.message = 0;
    });
    hook::HookOffer offer;
    offer.message = WM_KEYDOWN;
    offer.wParam = 'A';
    // The offer is backdated by c.age milliseconds of tick count.
    offer.offeredTick = GetTickCount() - c.age;
    // A size 8 bytes short of HookOffer stands for a sender built with another layout.
    COPYDATASTRUCT data = {c.tag, c.size, &offer};

    LRESULT answer = SendMessageW(receiver.Handle(), WM_COPYDATA, 0,
                                  reinterpret_cast<LPARAM>(&data));

    EXPECT_EQ(calls, c.reachesCallback ? 1 : 0);
    EXPECT_EQ(answer, c.reachesCallback ? hook::kSwallow : hook::kPass);
  }
}

// The hook's side: offered only while Tolvane's heartbeat is fresh and renewed since the last
// failed offer, right across the tick count's wrap-around.
TEST(HookProtocol, TheHookOffersWhileTheHeartbeatIsFreshAndRenewedAfterTheLastFailure) {
  struct Case {
    const char* name;
    std::uint32_t now;
    std::uint32_t heartbeat;
    std::uint32_t failedTick;
    bool answering;
  };
  // Answering needs three things: a heartbeat that is not 0, now - heartbeat below kStale (kStale
  // - 1 answers, kStale does not), and the last failure strictly before the beat.
  constexpr std::uint32_t kStale = hook::kHeartbeatStaleMs;
  // For the wrap cases, the unsigned difference from 0xFFFFFFF0 to 50 is 66 ms, so that beat is
  // fresh. A failure at tick 10 lies after it, and at now = kStale the difference is kStale + 16,
  // so the beat is stale.
  const Case cases[] = {
      {"not linked", 10000, 0, 0, false},
      {"fresh, failed long before", 10000, 9900, 5000, true},
      {"just fresh", 10000, 10000 - kStale + 1, 0, true},
      {"just stale", 10000, 10000 - kStale, 0, false},
      {"failed after the beat", 10000, 9900, 9950, false},
      {"failed at the beat's tick", 10000, 9900, 9900, false},
      {"beaten before the wrap, failed long before it", 50, 0xFFFFFFF0u, 0xFFFF0000u, true},
      {"beaten before the wrap, failed after it", 50, 0xFFFFFFF0u, 10, false},
      {"beaten before the wrap, stale after it", kStale, 0xFFFFFFF0u, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hook::TolvaneAnswering(c.now, c.heartbeat, c.failedTick), c.answering) << c.name;
  }
  // A beat taken at tick 0 must not be stored as 0, which means "not linked".
  EXPECT_NE(hook::HeartbeatStamp(0), 0u) << "0 stands for no heartbeat";
}

}  // namespace
}  // namespace tolvane
