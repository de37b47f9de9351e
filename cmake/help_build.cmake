# Compiles the help: the pages under SOURCE (UTF-8) are converted to CP932, the code page the
# help viewer of a Japanese system reads them in, with VERSION in place of "@TOLVANE_VERSION@",
# into WORK, and chmcmd makes OUTPUT of them.
#   cmake -DSOURCE=help -DWORK=... -DOUTPUT=.../Tolvane.chm -DCHMCMD=... -DICONV=...
#         -DVERSION=1.0.0 -P help_build.cmake
cmake_minimum_required(VERSION 3.25)
foreach(variable SOURCE WORK OUTPUT VERSION)
  if(NOT ${variable})
    message(FATAL_ERROR "help_build.cmake needs -D${variable}=...")
  endif()
endforeach()
if(NOT CHMCMD)
  message(FATAL_ERROR "chmcmd was not found: install the Debian package fp-utils")
endif()
if(NOT ICONV)
  message(FATAL_ERROR "iconv was not found")
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(GLOB texts RELATIVE "${SOURCE}" "${SOURCE}/*.htm" "${SOURCE}/*.hhc" "${SOURCE}/*.hhk"
     "${SOURCE}/*.hhp" "${SOURCE}/*.css")
foreach(name IN LISTS texts)
  file(READ "${SOURCE}/${name}" text)
  string(REPLACE "charset=utf-8" "charset=Shift_JIS" text "${text}")
  string(REPLACE "@TOLVANE_VERSION@" "${VERSION}" text "${text}")
  file(WRITE "${WORK}/${name}.utf8" "${text}")
  execute_process(COMMAND "${ICONV}" -f UTF-8 -t CP932 "${WORK}/${name}.utf8"
                  OUTPUT_FILE "${WORK}/${name}" RESULT_VARIABLE failed ERROR_VARIABLE why)
  if(failed)
    message(FATAL_ERROR "${name} does not convert to CP932: ${why}")
  endif()
  file(REMOVE "${WORK}/${name}.utf8")
endforeach()
file(COPY "${SOURCE}/images" DESTINATION "${WORK}")

file(GLOB project RELATIVE "${SOURCE}" "${SOURCE}/*.hhp")
execute_process(COMMAND "${CHMCMD}" ${project} WORKING_DIRECTORY "${WORK}"
                OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE failed)
file(GLOB compiled "${WORK}/*.chm")
if(failed OR NOT compiled)
  message(FATAL_ERROR "chmcmd did not compile the help:\n${log}")
endif()
file(COPY_FILE "${compiled}" "${OUTPUT}")
