# The player's end in each order a user can cause it, with Mirandel's own start-up built
# with a check on memory read after it was freed.
add_test_program(MirandelFreedFormsCheck SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/MirandelFreedFormsCheck.cpp
  ${CMAKE_SOURCE_DIR}/player/Mirandel.rc LIBS player)
add_wine_test(PlayerEndTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PlayerEndTest.cpp
  LIBS mirandeltest PROGRAMS Mirandel MirandelFreedFormsCheck TestSaver)
