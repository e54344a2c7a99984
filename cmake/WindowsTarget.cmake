# Windows programs: static run-time (nothing to copy next to them under Wine),
# GUI subsystem, a manifest asking for the version 6 common controls.
add_link_options(-static -static-libgcc -static-libstdc++)
# Release builds: optimised for size (the hot loops ask for speed where they are built),
# every function and datum in a section of its own, so that the linker drops what no
# program reaches (C code; the C++ code's unwind tables keep theirs), no symbols.
set(CMAKE_C_FLAGS_RELEASE "-Os -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")
add_compile_options($<$<CONFIG:Release>:-ffunction-sections> $<$<CONFIG:Release>:-fdata-sections>)
add_link_options($<$<CONFIG:Release>:-Wl,--gc-sections> $<$<CONFIG:Release>:-s>)
# Release builds link no demangler (see TerminateNames.c).
add_library(terminate_names OBJECT ${CMAKE_CURRENT_LIST_DIR}/TerminateNames.c)
add_link_options($<$<CONFIG:Release>:-Wl,--wrap=__cxa_demangle>)
link_libraries($<$<CONFIG:Release>:terminate_names>)
# The shipped programs' release builds raise the C++ library's own errors without its
# error classes (see LibraryThrows.cpp). A program that needs more of the library than
# they do (the tests' GoogleTest programs) fails to link with it, so it stays theirs.
add_library(library_throws OBJECT ${CMAKE_CURRENT_LIST_DIR}/LibraryThrows.cpp)
# Their release builds also give the run-time's one Unicode call its ANSI counterpart
# (see RuntimeSemaphore.c), so that they import nothing Windows 95/98/Me lack.
add_library(runtime_semaphore OBJECT ${CMAKE_CURRENT_LIST_DIR}/RuntimeSemaphore.c)
# The programs run on one thread: function-local statics need no lock.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fno-threadsafe-statics>)
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)

set(WINUI_MANIFEST_RC ${CMAKE_SOURCE_DIR}/winui/manifest.rc)

# add_gui_program(<name> SUFFIX <.exe|.scr> SOURCES ... RESOURCES ... LIBS ...)
function(add_gui_program name)
  cmake_parse_arguments(P "" "SUFFIX" "SOURCES;RESOURCES;LIBS" ${ARGN})
  add_executable(${name} WIN32 ${P_SOURCES} ${P_RESOURCES} ${WINUI_MANIFEST_RC})
  if(P_SUFFIX)
    set_target_properties(${name} PROPERTIES SUFFIX ${P_SUFFIX})
  endif()
  target_link_libraries(${name} PRIVATE ${P_LIBS} $<$<CONFIG:Release>:library_throws>
    $<$<CONFIG:Release>:runtime_semaphore>)
  project_warnings(${name})
endfunction()
