# Stand-ins and helpers for the player's tests: the display control panel's saver
# installer (a desk.cpl of the tests' own), drop handles built in the test process and
# the playlist window's wallpaper group read from outside.
add_stand_in(StandInDeskCpl desk .cpl ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/StandInDeskCpl.cpp)

add_library(playertestsupport STATIC ${CMAKE_CURRENT_SOURCE_DIR}/support/StandInDesk.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/DropFiles.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/WallpaperGroup.cpp)
target_link_libraries(playertestsupport PUBLIC winetest shell32)
project_warnings(playertestsupport)

add_wine_test(StandInDeskTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/StandInDeskTest.cpp
  LIBS playertestsupport PROGRAMS StandInDeskCpl)
add_wine_test(DropFilesTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/DropFilesTest.cpp LIBS playertestsupport)

# The player's pictures drawn by the class library and read by the system.
add_wine_test(PlayerPicturesTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PlayerPicturesTest.cpp)
target_sources(PlayerPicturesTests PRIVATE ${WINUI_MANIFEST_RC})
