// Where the system finds the stand-in component: its class and ProgID in the classes root.
#pragma once

#include "win32/windows_api.h"

#include <string>

namespace tolvane::standin {

inline constexpr wchar_t kProgId[] = L"Halyard.Body";
// {D128FEA7-6D40-4063-B9A8-D79C747E70B9}
inline constexpr CLSID kComponentClassId = {
    0xd128fea7, 0x6d40, 0x4063, {0xb9, 0xa8, 0xd7, 0x9c, 0x74, 0x7e, 0x70, 0xb9}};

// The class with its library, apartment threading and the ProgID pointing at it.
HRESULT RegisterComponent(const std::wstring& libraryPath);
// Removes the class, and the ProgID while it still points at this class: a real component
// registered over the stand-in keeps its name.
HRESULT UnregisterComponent();

}  // namespace tolvane::standin
