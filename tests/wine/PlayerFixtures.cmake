# Stand-ins and helpers for the player's tests: the display control panel's saver
# installer (a desk.cpl of the tests' own) and drop handles built in the test process.
add_stand_in(StandInDeskCpl desk .cpl ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/StandInDeskCpl.cpp)

add_library(playertestsupport STATIC ${CMAKE_CURRENT_SOURCE_DIR}/support/StandInDesk.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/DropFiles.cpp)
target_link_libraries(playertestsupport PUBLIC winetest shell32)
project_warnings(playertestsupport)

add_wine_test(StandInDeskTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/StandInDeskTest.cpp
  LIBS playertestsupport PROGRAMS StandInDeskCpl)
add_wine_test(DropFilesTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/DropFilesTest.cpp LIBS playertestsupport)
