// UTF-8 (the core's text) and UTF-16 (the system's wide functions, COM strings).
#pragma once

#include <string>
#include <string_view>

namespace tolvane {

// Embedded NUL characters survive both ways: a command may carry one.
std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);

}  // namespace tolvane
