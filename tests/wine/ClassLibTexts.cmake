# The class library's errors as each program shows them, in the program's language.
add_wine_test(ClassLibTextsTests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ClassLibTextsTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/PhotoSaverRun.cpp
  PROGRAMS Sunmere Calderra Brenlow)
