# Mirandel with its hosting layer off, as it hosts on Windows: the saver's window below
# the panel and the stops that reach it there. The tests' own saver keeps to the bare
# saver contract: it ends on the quit message and on nothing else.
add_test_program(QuitOnlySaver SUFFIX .scr SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/QuitOnlySaver.cpp)

add_wine_test(PlayerChildHostingTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PlayerChildHostingTest.cpp
  LIBS mirandeltest PROGRAMS Mirandel Brenlow Calderra QuitOnlySaver)
