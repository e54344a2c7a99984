# Mirandel run for real: start-up, settings, shutdown and the preview starts; the
# savers it hosts are the shipped ones and the test saver.
add_wine_test(PlayerStartTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PlayerStartTest.cpp
  PROGRAMS Mirandel Brenlow Calderra Sunmere TestSaver)
add_wine_test(PlayerHostingTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PlayerHostingTest.cpp
  PROGRAMS Mirandel Brenlow Calderra Sunmere)
add_wine_test(PlayerPlaylistTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PlayerPlaylistTest.cpp
  PROGRAMS Mirandel TestSaver)
add_wine_test(PlayerWallpaperTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PlayerWallpaperTest.cpp
  LIBS ole32 uuid shell32 playertestsupport PROGRAMS Mirandel Brenlow Calderra StandInShell)
add_wine_test(PlayerBadInputTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PlayerBadInputTest.cpp
  PROGRAMS Mirandel TestSaver)

# The saver change benchmark: built here, run by hand under Wine; it prints figures.
add_executable(PlayerChangeBench ${CMAKE_SOURCE_DIR}/tests/bench/PlayerChangeBench.cpp)
target_link_libraries(PlayerChangeBench PRIVATE winetest psapi)
add_dependencies(PlayerChangeBench Mirandel Brenlow Calderra)
project_warnings(PlayerChangeBench)
