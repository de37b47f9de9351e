// What the hook callback remembers between the CAD's messages: key clicks and explicit ortho,
// the offers answered and what the hook offers, drags with the drag button held, and mouse
// shakes.
#pragma once

#include <array>
#include <cstdint>

#include "platform/hook_interest.h"
#include "platform/types.h"

namespace tolvane {

struct KeyTracking {
  std::int32_t LastKeyDownVk = 0;
  std::uint32_t LastKeyDownTime = 0;
  bool CtrlOrthoActive = false;
  Point OrthoRefPoint;
  bool CtrlMoved = false;
  std::int32_t OrthoOn = 0;
};

// The hook's offers, numbered as they come: the one being answered, and the offer that last asked
// for each one-shot timer, so that an answer that came too late withdraws what it asked for.
struct OfferTracking {
  std::uint32_t lastOffer = 0;
  std::uint32_t answering = 0;  // 0 outside the hook callback
  std::uint32_t popupBy = 0;
  std::uint32_t optionWaitBy = 0;
  std::uint32_t zoomBy = 0;
  // What the hook was last told to offer (kOfferAll until told).
  std::uint32_t interest = kOfferAll;
};

struct DragTracking {
  bool DragButtonDown = false;
  bool DragFired = false;
  Point DragStart;
  std::intptr_t DragDownLParam = 0;
};

struct ShakeEntry {
  std::uint32_t time = 0;
  std::int16_t direction = 0;
};

struct ShakeTracking {
  std::array<ShakeEntry, 3> ShakeHistory{};
  std::int16_t ShakeCount = 0;
  Point ShakeLastPoint;
  std::uint32_t ShakeFiredTime = 0;
};

}  // namespace tolvane
