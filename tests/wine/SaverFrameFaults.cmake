# The saver frame's ways of ending, its placement from a desktop shell and its errors in
# a preview, with the savers on it run for real; the frame and the line saver's preview
# inside the test process.
add_test_program(StandInShell SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/StandInShell.cpp)
add_library(winetest_saverframe STATIC ${CMAKE_CURRENT_SOURCE_DIR}/support/StandInShell.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/DebugOutput.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/PasswordStandIns.cpp)
target_link_libraries(winetest_saverframe PUBLIC winetest)
project_warnings(winetest_saverframe)

add_wine_test(SaverFrameFaultsTests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SaverFrameFaultsTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/PhotoSaverRun.cpp
  LIBS winetest_saverframe
  PROGRAMS TestSaver Sunmere Brenlow StandInShell StandInPassword StandInPasswordNoEntry SaverRunningFlag)

add_wine_test(SaverFrameWindowTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SaverFrameWindowTest.cpp
  LIBS winetest_saverframe framework PROGRAMS StandInPassword StandInPasswordNoEntry)

add_wine_test(BrenlowPreviewTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/BrenlowPreviewTest.cpp LIBS linesaver)

if(TARGET Sunmere AND TARGET Calderra)
  add_wine_test(PhotoDialogNamesTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PhotoDialogNamesTest.cpp
    PROGRAMS Sunmere Calderra)
endif()
