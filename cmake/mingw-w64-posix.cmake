# The x64 build of the Windows host, which also builds the x86 one (src/win32/x86_build.cmake).
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TOLVANE_MINGW_TARGET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-toolchain.cmake)
