# The x86 build of the product in x86/ below this build, made with every build of this one. A
# Tolvane.exe of either bitness gets the hook library and the hook helper of the other bitness
# beside it, for a CAD of the other bitness. Included from src/win32/CMakeLists.txt.
include(ExternalProject)

set(TOLVANE_X86_BUILD ${CMAKE_BINARY_DIR}/x86)
set(TOLVANE_X86_BIN ${TOLVANE_X86_BUILD}/src/win32)

ExternalProject_Add(tolvane_x86
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${TOLVANE_X86_BUILD}
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-i686-posix.cmake
             -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
             -DTOLVANE_PRODUCT_ONLY=ON
  BUILD_ALWAYS ON
  INSTALL_COMMAND "")

add_custom_target(tolvane_other_bitness ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different
          ${TOLVANE_X86_BIN}/TolvaneHook32.dll ${TOLVANE_X86_BIN}/TolvaneHookHelper32.exe
          $<TARGET_FILE_DIR:Tolvane>
  COMMAND ${CMAKE_COMMAND} -E copy_if_different
          $<TARGET_FILE:TolvaneHook> $<TARGET_FILE:TolvaneHookHelper> ${TOLVANE_X86_BIN}
  VERBATIM)
add_dependencies(tolvane_other_bitness tolvane_x86 TolvaneHook TolvaneHookHelper)
