# How Mirandel takes a saver's window over where it shows it as a pop-up (under Wine):
# what a saver draws first is seen, and so is a window that becomes the panel's child
# or gets its place only after it was made. The tests' own savers draw once and never
# again (DrawOnceSaver), or keep to the bare saver contract (QuitOnlySaver).
add_test_program(DrawOnceSaver SUFFIX .scr SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/DrawOnceSaver.cpp)

add_wine_test(PlayerTakeOverTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PlayerTakeOverTest.cpp
  LIBS mirandeltest PROGRAMS Mirandel DrawOnceSaver QuitOnlySaver)
