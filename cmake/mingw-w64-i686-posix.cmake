# The x86 build of the Windows host: the product alone, for 32-bit CADs and components.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(TOLVANE_MINGW_TARGET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-toolchain.cmake)
