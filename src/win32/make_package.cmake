# Makes one release package, run with "cmake -P": ZIP holds the folder "Tolvane\" with the program
# and the hook pieces of both bitnesses from PROGRAM_FOLDER, the help file HELP (when given), and
# the delivered files of DIST with the Readme's version filled in. STAGE is emptied and the folder
# laid out there first, so nothing else of the build (tests, stand-ins, files a run left) gets in.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/delivered_files.cmake)

set(folder "${STAGE}/Tolvane")
file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${folder}")
tolvane_copy_dist("${DIST}" "${folder}" "${VERSION}")
foreach(name Tolvane.exe TolvaneHook32.dll TolvaneHook64.dll TolvaneHookHelper32.exe
             TolvaneHookHelper64.exe)
  file(COPY "${PROGRAM_FOLDER}/${name}" DESTINATION "${folder}")
endforeach()
if(HELP)
  file(COPY "${HELP}" DESTINATION "${folder}")
endif()

# The zip stores its names in UTF-8 (and says so), which needs a UTF-8 locale for the Japanese names
# of the samples whatever locale the build runs in.
file(REMOVE "${ZIP}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8
          ${CMAKE_COMMAND} -E tar cf "${ZIP}" --format=zip Tolvane
  WORKING_DIRECTORY "${STAGE}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${ZIP}")
  message(FATAL_ERROR "Could not make ${ZIP}")
endif()
