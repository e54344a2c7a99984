# "Add to autostart folder!" when the shell fails it: the real player without a shell
# link object (the class redirected in the test prefix's registry while the test runs),
# and a test build of the player whose shell allocator cannot be had.
add_gui_program(MirandelWithoutShellAllocator SUFFIX .exe
  SOURCES ${CMAKE_SOURCE_DIR}/player/Mirandel.cpp ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/ShellAllocatorFails.cpp
  RESOURCES ${CMAKE_SOURCE_DIR}/player/Mirandel.rc LIBS player)
set_target_properties(MirandelWithoutShellAllocator PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/programs-test)

add_wine_test(PlayerShortcutFailuresTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PlayerShortcutFailuresTest.cpp
  LIBS playertestsupport ole32 uuid PROGRAMS Mirandel MirandelWithoutShellAllocator Brenlow)
