# The help file Tolvane.chm, compiled from help/ whenever a page, a picture or the version (the
# project's, TOLVANE_VERSION) changes.
find_program(TOLVANE_CHMCMD chmcmd)
find_program(TOLVANE_ICONV iconv)
set(TOLVANE_HELP_SOURCE ${PROJECT_SOURCE_DIR}/help)

# The definitions cmake/help_build.cmake needs to compile the help into `output`, staging its
# pages in `work`.
function(tolvane_help_arguments variable work output)
  set(${variable}
      -DSOURCE=${TOLVANE_HELP_SOURCE} -DWORK=${work} -DOUTPUT=${output}
      -DCHMCMD=${TOLVANE_CHMCMD} -DICONV=${TOLVANE_ICONV}
      -DVERSION=${TOLVANE_VERSION}
      PARENT_SCOPE)
endfunction()

# A target of the build that writes Tolvane.chm into `folder`.
function(tolvane_add_help target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${TOLVANE_HELP_SOURCE}/*)
  tolvane_help_arguments(arguments ${CMAKE_CURRENT_BINARY_DIR}/help ${folder}/Tolvane.chm)
  add_custom_command(OUTPUT ${folder}/Tolvane.chm
    COMMAND ${CMAKE_COMMAND} ${arguments} -P ${PROJECT_SOURCE_DIR}/cmake/help_build.cmake
    DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/CMakeLists.txt ${PROJECT_SOURCE_DIR}/cmake/help_build.cmake
    COMMENT "Compiling the help Tolvane.chm"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${folder}/Tolvane.chm)
endfunction()
