// The names the stand-in CAD shows: its product name and its one drawing.
#pragma once

namespace tolvane::standin {

inline constexpr wchar_t kProductName[] = L"AutoCAD LT";
inline constexpr wchar_t kDrawingName[] = L"Drawing1.dwg";

}  // namespace tolvane::standin
