# The files delivered beside Tolvane.exe, for the build scripts run with "cmake -P".

# Writes the file again with every "@TOLVANE_VERSION@" replaced by the version, in its own code page
# and line ends (the Readme is CP932 with CR LF). CMake reads text without its CRs, and configure_file
# would also replace anything else between two "@" (a CP932 character may end in that byte).
function(tolvane_fill_version file version)
  file(READ "${file}" text)
  string(REPLACE "@TOLVANE_VERSION@" "${version}" filled "${text}")
  if(filled STREQUAL text)
    return()
  endif()
  file(READ "${file}" bytes HEX)
  if(bytes MATCHES "^(..)*0d0a")
    string(REPLACE "\n" "\r\n" filled "${filled}")
  endif()
  file(WRITE "${file}" "${filled}")
endfunction()

# Copies the contents of dist/ into the destination, the Readme with the version filled in.
function(tolvane_copy_dist source destination version)
  file(COPY "${source}/" DESTINATION "${destination}")
  if(EXISTS "${destination}/Readme.txt")
    tolvane_fill_version("${destination}/Readme.txt" "${version}")
  endif()
endfunction()
