// Which of the hooked thread's messages the window hook offers at all: the program says which
// kinds its handlers can use (WindowHook::SetInterest), and the hook lets every other message pass
// at once, so that the CAD's thread never crosses to the program for nothing. The hook library
// inside the CAD applies the same test as the simulated hook, and may use nothing but the
// language itself: no library, no allocation.
#pragma once

#include <cstdint>

namespace tolvane {

// Key down (256) and key up (257) as the user makes them.
inline constexpr std::uint32_t kOfferKeyDowns = 1u << 0;
inline constexpr std::uint32_t kOfferKeyUps = 1u << 1;
// Mouse move (512).
inline constexpr std::uint32_t kOfferMouseMoves = 1u << 2;
// Left and right button down and up (513, 514, 516, 517) as the user makes them.
inline constexpr std::uint32_t kOfferButtons = 1u << 3;
// Button messages the program posted itself (marked by kOwnClickMarker in wParam, which gives the
// button flags back when offered), and the left double click (515), on which it posts one.
inline constexpr std::uint32_t kOfferClickReplays = 1u << 4;
// Everything else: characters, system keys, the wheel, the middle and extra buttons, and keys the
// program posted itself (kOwnKeyBit), which its handler passes untouched.
inline constexpr std::uint32_t kOfferOtherInput = 1u << 5;
inline constexpr std::uint32_t kOfferAll = (1u << 6) - 1;

// Added to wParam of the button messages the program posts itself (wParam of a real one, button
// flags, stays below it).
inline constexpr std::uintptr_t kOwnClickMarker = 256;
// Set in lParam of the key messages the program posts itself.
inline constexpr std::uint32_t kOwnKeyBit = 1u << 25;

// The kind of a keyboard or mouse message, as one of the kOffer… flags.
constexpr std::uint32_t OfferKind(std::uint32_t message, std::uintptr_t wParam,
                                  std::intptr_t lParam) {
  switch (message) {
    case 256:
    case 257:
      if (static_cast<std::uint32_t>(lParam) & kOwnKeyBit) return kOfferOtherInput;
      return message == 256 ? kOfferKeyDowns : kOfferKeyUps;
    case 512: return kOfferMouseMoves;
    case 513:
    case 514:
    case 516:
    case 517: return wParam >= kOwnClickMarker ? kOfferClickReplays : kOfferButtons;
    case 515: return kOfferClickReplays;
    default: return kOfferOtherInput;
  }
}

// Whether a keyboard or mouse message is offered under `interest`.
constexpr bool Offered(std::uint32_t interest, std::uint32_t message, std::uintptr_t wParam,
                       std::intptr_t lParam) {
  return (interest & OfferKind(message, wParam, lParam)) != 0;
}

}  // namespace tolvane
