# The stand-in component: an in-process COM server registered as "Halyard.Body" that reaches the
# stand-in CAD. A test and demonstration piece, not part of the product. Included from
# src/win32/CMakeLists.txt; the library lands beside the other Windows executables.

# The protocol's caller side, and the choice of the stand-in's release, shared with the tests and
# the end-to-end driver.
add_library(tolvane_standin_client STATIC ${CMAKE_CURRENT_LIST_DIR}/standin_client.cpp
                                          ${CMAKE_CURRENT_LIST_DIR}/release_choice.cpp)
target_link_libraries(tolvane_standin_client PUBLIC tolvane_win32)

add_library(HalyardStandIn SHARED
  ${CMAKE_CURRENT_LIST_DIR}/component_arguments.cpp
  ${CMAKE_CURRENT_LIST_DIR}/component_body.cpp
  ${CMAKE_CURRENT_LIST_DIR}/component_members.cpp
  ${CMAKE_CURRENT_LIST_DIR}/component_module.cpp
  ${CMAKE_CURRENT_LIST_DIR}/component_object.cpp
  ${CMAKE_CURRENT_LIST_DIR}/component_registration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/component_server.cpp
  ${CMAKE_CURRENT_LIST_DIR}/prompt_pattern.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HalyardStandIn.def
)
set_target_properties(HalyardStandIn PROPERTIES PREFIX "")
target_link_options(HalyardStandIn PRIVATE -static -static-libgcc -static-libstdc++)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  # The .def file names the entries undecorated, as 32-bit COM servers export them.
  target_link_options(HalyardStandIn PRIVATE -Wl,--enable-stdcall-fixup)
endif()
target_link_libraries(HalyardStandIn PRIVATE tolvane_standin_client)
