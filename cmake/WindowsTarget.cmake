# Windows programs: static run-time (nothing to copy next to them under Wine),
# GUI subsystem, a manifest asking for the version 6 common controls.
add_link_options(-static -static-libgcc -static-libstdc++)
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)

set(WINUI_MANIFEST_RC ${CMAKE_SOURCE_DIR}/winui/manifest.rc)

# add_gui_program(<name> SUFFIX <.exe|.scr> SOURCES ... RESOURCES ... LIBS ...)
function(add_gui_program name)
  cmake_parse_arguments(P "" "SUFFIX" "SOURCES;RESOURCES;LIBS" ${ARGN})
  add_executable(${name} WIN32 ${P_SOURCES} ${P_RESOURCES} ${WINUI_MANIFEST_RC})
  if(P_SUFFIX)
    set_target_properties(${name} PROPERTIES SUFFIX ${P_SUFFIX})
  endif()
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  project_warnings(${name})
endfunction()
