// How the stand-in component talks to the stand-in CAD across processes. Both are test and
// demonstration pieces standing in for the real CAD and its remote-control component; neither is
// part of the product.
//
// A request is a WM_COPYDATA sent to the CAD's main window (found by its class name): dwData is
// the request code, the data the request's fields in UTF-8 joined by kFieldSeparator, and wParam
// the caller's reply window. The CAD answers before returning: it sends one WM_COPYDATA with
// dwData kReply and the answer's fields to the reply window (a caller blocked in SendMessage
// still receives messages sent to it), then returns 1. An unknown request, or one the CAD cannot
// fulfil (a blank layer name, a first marker not in the history, a window state beyond 0-2),
// returns 0 without a reply.
//
// Sent messages reach the CAD's thread even while it waits in the window hook for Tolvane, so the
// component works from inside Tolvane's hook callback, as the real one must.
#pragma once

#include <cstdint>

namespace tolvane::standin {

inline constexpr wchar_t kCadWindowClass[] = L"TolvaneStandInCad";
inline constexpr char kFieldSeparator = '\x1F';
inline constexpr std::uintptr_t kReply = 0x5450;  // "TP"

enum Request : std::uintptr_t {
  kGetPrompt = 1,      // → the command line: prompt, a blank, the typed text
  kPost = 2,           // text in the component's notation → "1"
  kGetHistory = 3,     // marker list ("A|B") → the lines between the markers, then each line
  kGetVar = 4,         // name → value ("" when unknown)
  kSetCurrentLayer = 5,  // name [, colour, linetype, lineweight, plot] → "1"
  kTakePreSelection = 6,  // → the number of pre-selected objects, now the previous selection
  kSelectLayer = 7,    // layer → "1": the CAD left selecting that layer's objects
  kTextWindow = 8,     // → the text window's handle in decimal
  kActivate = 9,       // → "1": the CAD window brought to the front
  kSetWindowState = 10,  // 0, 1 or 2 → "1"
  kSendKeys = 11,      // keys in send-keys notation → "1"
  kTranscript = 12,    // → every history line and the current line, for tests and demonstrations
  kGetIdlePrompt = 13,  // → the idle prompt of the CAD's release ("ｺﾏﾝﾄﾞ:" or "コマンド:")
};

}  // namespace tolvane::standin
