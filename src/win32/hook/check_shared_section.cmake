# Fails the build unless the hook library's ".shared" section carries the SHARED flag: without it
# each process would get its own copy and the CAD's side would never learn the receiver's handle.
execute_process(COMMAND ${OBJDUMP} -h ${LIBRARY} OUTPUT_VARIABLE headers RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT headers MATCHES "\\.shared[^\n]*\n[^\n]*SHARED")
  message(FATAL_ERROR "${LIBRARY}: the .shared section is missing or not shared")
endif()
