# The control bar's handlers and the start-up with a file and the last list, on the
# real Mirandel; the bar's shell call and saver-button state in the test's own process.
add_wine_test(PlayerControlBarTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PlayerControlBarTest.cpp
  LIBS mirandeltest PROGRAMS Mirandel Brenlow TestSaver LinkRecorder)
add_wine_test(PlayerStartListsTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PlayerStartListsTest.cpp
  PROGRAMS Mirandel TestSaver)
add_wine_test(PlayerControlBarHereTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PlayerControlBarHereTest.cpp
  ${CMAKE_SOURCE_DIR}/player/Mirandel.rc LIBS mirandeltest player PROGRAMS Brenlow)
