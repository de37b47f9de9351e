// What the hook library inside the CAD's process and Tolvane's windows agree on.
//
// Input: an offer is a WM_COPYDATA sent by the CAD's thread to the receiver, whose handle the
// library keeps in its shared section: dwData is kOfferTag, the data one HookOffer. The LRESULT is
// the answer:
//   0                                   pass unchanged (also what any failure or time-out means)
//   kSwallow                            swallow: the CAD's thread gets WM_NULL instead
//   kChangeWParam | (new wParam << 8)   pass with wParam replaced
// The answer keeps to 32 bits: a 32-bit CAD gets only the lower half of a 64-bit Tolvane's answer.
// The wParam Tolvane replaces (a virtual key, or button flags) fits in the 24 bits above the
// verdict.
//
// Destruction: when the watched window gets WM_DESTROY, kWatchedWindowDestroyed is posted to the
// watcher window (wParam: the watched window).
//
// The shared section: the library's only data, one copy for every process that loads it (Tolvane
// writes through the library's entries, the copy inside the CAD reads). Fixed size, every field a
// 32-bit LONG written with InterlockedExchange, so that both bitnesses build the library from one
// source and a field is never read half-written. Window handles are kept in 32 bits, as handles
// shared between 32- and 64-bit processes are (sign-extended back).
//   receiver    the receiver window; 0 when nobody listens                  (kSetReceiverName)
//   watched     the window whose destruction is reported; 0 for none         (kSetWatchName)
//   watcher     the window told about it                                     (kSetWatchName)
//   heartbeat   Tolvane's last beat, a tick count; 0 while not linked. Tolvane's thread stamps it
//               every kHeartbeatIntervalMs while it pumps messages (kBeatName); cleared with the
//               receiver.
//   failedTick  the tick count at which the last offer failed (timed out, or the receiver gone);
//               written by the library inside the CAD.
//   interest    which messages are offered, kOffer… of platform/hook_interest.h; kOfferAll until
//               Tolvane says otherwise (kSetInterestName).
//   offersMade  how many offers the copies inside the CAD have made, answered or not (wrapping);
//               read through kOffersMadeName by the tests and the benchmark, which count offers.
// A keyboard or mouse message is offered only when the receiver is set, the interest names its
// kind, and the heartbeat is fresh (younger than kHeartbeatStaleMs) and was stamped after the last
// failure (TolvaneAnswering); otherwise it passes at once, unchanged. So a suspended, hung, busy
// or killed Tolvane costs the CAD one time-out at most, and then nothing until its thread runs
// again. Ages are unsigned differences of tick counts, right across the count's wrap-around.
#pragma once

#include <cstdint>

#include <windows.h>

#include "platform/hook_interest.h"

namespace tolvane::hook {

// A library is loaded only into a process of its own bitness: one of each is delivered.
inline constexpr wchar_t kLibraryName32[] = L"TolvaneHook32.dll";
inline constexpr wchar_t kLibraryName64[] = L"TolvaneHook64.dll";
inline constexpr const wchar_t* kLibraryName = sizeof(void*) == 8 ? kLibraryName64 : kLibraryName32;
inline constexpr char kGetMsgProcName[] = "TolvaneGetMsgProc";
inline constexpr char kSetReceiverName[] = "TolvaneSetReceiver";
inline constexpr char kCallWndProcName[] = "TolvaneCallWndProc";
inline constexpr char kSetWatchName[] = "TolvaneSetWatch";
inline constexpr char kBeatName[] = "TolvaneBeat";
inline constexpr char kSetInterestName[] = "TolvaneSetInterest";
inline constexpr char kOffersMadeName[] = "TolvaneOffersMade";

// Posted to the watcher, a private window: any number of the application's range will do.
inline constexpr UINT kWatchedWindowDestroyed = WM_APP + 1;

// The longest the CAD's thread waits for an answer; a busy, hung or vanished Tolvane costs the CAD
// no more than this per message.
inline constexpr std::uint32_t kOfferTimeOutMs = 250;

// An answer counts only while its offer is younger than this. The tick count is coarse (10 to
// 16 ms) and the answer still has to travel back, so the receiver stays clear of the time-out:
// in doubt the message passes and nothing is done instead, rather than both.
inline constexpr std::uint32_t kLatestAnswerAgeMs = kOfferTimeOutMs - 50;

// How often Tolvane's thread renews its heartbeat while it runs, and how old the heartbeat may be
// for the hook still to offer: a few beats, so that a late timer or a short busy spell of
// Tolvane's thread does not make the hook step aside.
inline constexpr std::uint32_t kHeartbeatIntervalMs = 100;
inline constexpr std::uint32_t kHeartbeatStaleMs = 4 * kHeartbeatIntervalMs;

// The heartbeat as stamped at `tick`: never 0, which stands for none.
constexpr std::uint32_t HeartbeatStamp(std::uint32_t tick) { return tick != 0 ? tick : 1; }

// Whether the hook offers at `now`: the heartbeat is there, fresh, and was stamped after the last
// failed offer (a failure at the beat's own tick counts as after it: in doubt, step aside).
constexpr bool TolvaneAnswering(std::uint32_t now, std::uint32_t heartbeat,
                                std::uint32_t failedTick) {
  if (heartbeat == 0) return false;
  std::uint32_t beatAge = now - heartbeat;
  return beatAge < kHeartbeatStaleMs && now - failedTick > beatAge;
}

// Tells an offer from any other copy-data message ("TvHk").
inline constexpr std::uintptr_t kOfferTag = 0x5476486B;

// Fixed-width fields, so the layout is the same on both sides whatever they were built with.
struct HookOffer {
  std::uint64_t window = 0;
  std::uint32_t message = 0;
  // The system tick count when offered: an offer the receiver reaches after the time-out is one the
  // CAD has already passed on, and must not be acted upon.
  std::uint32_t offeredTick = 0;
  std::uint64_t wParam = 0;
  std::int64_t lParam = 0;
};

inline constexpr std::int64_t kPass = 0;
inline constexpr std::int64_t kSwallow = 1;
inline constexpr std::int64_t kChangeWParam = 2;
inline constexpr std::int64_t kVerdictMask = 0xFF;

// Whether a replaced wParam fits in the answer.
constexpr bool AnswerCarries(std::uintptr_t wParam) { return wParam < (1u << 24); }

constexpr std::int64_t ChangeWParamAnswer(std::uint32_t wParam) {
  return static_cast<std::int64_t>(wParam << 8) | kChangeWParam;
}

constexpr std::uint32_t AnsweredWParam(std::int64_t answer) {
  return static_cast<std::uint32_t>(answer) >> 8;
}

}  // namespace tolvane::hook
