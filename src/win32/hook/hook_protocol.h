// What the hook library inside the CAD's process and Tolvane's windows agree on.
//
// Input: an offer is a WM_COPYDATA sent by the CAD's thread to the receiver, whose handle the
// library keeps in its shared section: dwData is kOfferTag, the data one HookOffer. The LRESULT is
// the answer:
//   0                                   pass unchanged (also what any failure or time-out means)
//   kSwallow                            swallow: the CAD's thread gets WM_NULL instead
//   kChangeWParam | (new wParam << 32)  pass with wParam replaced
// The wParam of a key or mouse message (virtual key, or button flags with the wheel delta) fits in
// 32 bits, so it rides in the upper half of the 64-bit answer.
//
// Destruction: when the watched window gets WM_DESTROY, kWatchedWindowDestroyed is posted to the
// watcher window (wParam: the watched window).
#pragma once

#include <cstdint>

#include <windows.h>

namespace tolvane::hook {

inline constexpr wchar_t kLibraryName[] = L"TolvaneHook.dll";
inline constexpr char kGetMsgProcName[] = "TolvaneGetMsgProc";
inline constexpr char kSetReceiverName[] = "TolvaneSetReceiver";
inline constexpr char kCallWndProcName[] = "TolvaneCallWndProc";
inline constexpr char kSetWatchName[] = "TolvaneSetWatch";

// Posted to the watcher, a private window: any number of the application's range will do.
inline constexpr UINT kWatchedWindowDestroyed = WM_APP + 1;

// The longest the CAD's thread waits for an answer; a busy, hung or vanished Tolvane costs the CAD
// no more than this per message.
inline constexpr std::uint32_t kOfferTimeOutMs = 250;

// An answer counts only while its offer is younger than this. The tick count is coarse (10 to
// 16 ms) and the answer still has to travel back, so the receiver stays clear of the time-out:
// in doubt the message passes and nothing is done instead, rather than both.
inline constexpr std::uint32_t kLatestAnswerAgeMs = kOfferTimeOutMs - 50;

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

constexpr std::int64_t ChangeWParamAnswer(std::uint32_t wParam) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(wParam) << 32) | kChangeWParam;
}

constexpr std::uint32_t AnsweredWParam(std::int64_t answer) {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(answer) >> 32);
}

}  // namespace tolvane::hook
