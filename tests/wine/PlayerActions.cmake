# The player's saver actions, dropped files and about box.
add_library(mirandeltest STATIC ${CMAKE_CURRENT_SOURCE_DIR}/MirandelSession.cpp)
target_link_libraries(mirandeltest PUBLIC winetest)
project_warnings(mirandeltest)

add_wine_test(SaverActionsTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SaverActionsTest.cpp
  LIBS mirandeltest playertestsupport PROGRAMS Mirandel Brenlow Sunmere StandInDeskCpl)

# The player's windows in the test's own process, with the program's pictures.
add_wine_test(PlayerDropsTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PlayerDropsTest.cpp
  ${CMAKE_SOURCE_DIR}/player/Mirandel.rc LIBS mirandeltest playertestsupport player PROGRAMS Brenlow)

add_wine_test(PlayerAboutBoxTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PlayerAboutBoxTest.cpp
  LIBS mirandeltest PROGRAMS Mirandel Brenlow LinkRecorder)
