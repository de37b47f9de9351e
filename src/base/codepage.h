// Conversion between the core's UTF-8 and the system's ANSI code page, CP932 (Shift-JIS), used only
// where text meets the settings files, generated scripts and batch output.
#pragma once

#include <string>
#include <string_view>

namespace tolvane {

// A character that CP932 cannot hold becomes "?", as the system's own conversion does.
std::string Utf8ToCp932(std::string_view utf8);
// Bytes that are not valid CP932 become "?"; nothing is dropped silently.
std::string Cp932ToUtf8(std::string_view cp932);

}  // namespace tolvane
