# The release packages a user downloads, one per bitness of the component the user has:
# Tolvane-<version>-x64.zip and Tolvane-<version>-x86.zip in the build's folder (make_package.cmake
# says what is inside). Included from src/win32/CMakeLists.txt after the x86 build.

# The help is built by its own target, wherever that is defined: the package is defined once every
# target of the project is known, and carries the help when the project builds one, from beside the
# x64 Tolvane.exe.
function(tolvane_add_package)
  set(help "")
  if(TARGET tolvane_help)
    set(help $<TARGET_FILE_DIR:Tolvane>/Tolvane.chm)
  endif()
  ExternalProject_Get_Property(tolvane_x86 BINARY_DIR)
  set(commands)
  foreach(bitness x64 x86)
    if(bitness STREQUAL "x64")
      set(programFolder $<TARGET_FILE_DIR:Tolvane>)
    else()
      set(programFolder ${BINARY_DIR}/src/win32)
    endif()
    list(APPEND commands
      COMMAND ${CMAKE_COMMAND} -DDIST=${PROJECT_SOURCE_DIR}/dist -DPROGRAM_FOLDER=${programFolder}
              -DHELP=${help} -DVERSION=${TOLVANE_VERSION}
              -DSTAGE=${CMAKE_BINARY_DIR}/package/${bitness}
              -DZIP=${CMAKE_BINARY_DIR}/Tolvane-${TOLVANE_VERSION}-${bitness}.zip
              -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/make_package.cmake)
  endforeach()
  add_custom_target(tolvane_package ALL ${commands} VERBATIM)
  # Both programs with the hook pieces of the other bitness beside them.
  add_dependencies(tolvane_package Tolvane tolvane_other_bitness)
  if(TARGET tolvane_help)
    add_dependencies(tolvane_package tolvane_help)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL tolvane_add_package)
