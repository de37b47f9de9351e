# Copies the contents of SOURCE into DESTINATION when SOURCE exists; a missing dist/ is no error.
if(IS_DIRECTORY "${SOURCE}")
  file(COPY "${SOURCE}/" DESTINATION "${DESTINATION}")
endif()
