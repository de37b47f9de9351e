// The program's version: one place for the code and for the resource script's version record.
#pragma once

#define TOLVANE_VERSION_MAJOR 1
#define TOLVANE_VERSION_MINOR 0
#define TOLVANE_VERSION_REVISION 0

#define TOLVANE_VERSION_STRINGIZE_(a, b, c) #a "." #b "." #c
#define TOLVANE_VERSION_STRINGIZE(a, b, c) TOLVANE_VERSION_STRINGIZE_(a, b, c)
// "1.0.0": major, minor and revision joined by ".".
#define TOLVANE_VERSION_TEXT \
  TOLVANE_VERSION_STRINGIZE(TOLVANE_VERSION_MAJOR, TOLVANE_VERSION_MINOR, TOLVANE_VERSION_REVISION)

#ifndef RC_INVOKED
namespace tolvane {
inline constexpr char kVersionText[] = TOLVANE_VERSION_TEXT;
}  // namespace tolvane
#endif
