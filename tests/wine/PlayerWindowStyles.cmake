# The player's three windows as the system sees them: frames, drop registration, and its
# withdrawal at the program's end (Mirandel's own start-up with a watch on its windows).
add_test_program(MirandelDestroyWatch SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/MirandelDestroyWatch.cpp
  ${CMAKE_SOURCE_DIR}/player/Mirandel.rc LIBS player)
add_wine_test(PlayerWindowStylesTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PlayerWindowStylesTest.cpp
  PROGRAMS Mirandel MirandelDestroyWatch TestSaver)
