# Copies the contents of SOURCE into DESTINATION when SOURCE exists, the Readme with VERSION filled
# in; a missing dist/ is no error.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/delivered_files.cmake)
if(IS_DIRECTORY "${SOURCE}")
  tolvane_copy_dist("${SOURCE}" "${DESTINATION}" "${VERSION}")
endif()
