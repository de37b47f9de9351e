# Cross-compiling the Windows host with mingw-w64, posix thread model (GoogleTest needs std::mutex),
# for the target that TOLVANE_MINGW_TARGET names (x86_64-w64-mingw32 or i686-w64-mingw32).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${TOLVANE_MINGW_TARGET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOLVANE_MINGW_TARGET}-g++-posix)
set(CMAKE_RC_COMPILER ${TOLVANE_MINGW_TARGET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${TOLVANE_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Static runtime, so the executables run in a bare Wine prefix.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
