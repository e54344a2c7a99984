# The saver's page viewer: in a window of the test's own, and inside the photo savers.
add_wine_test(PageViewerTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PageViewerWindowTest.cpp
  LIBS pageviewer photosaver_logic)
if(TARGET Sunmere AND TARGET Calderra)
  add_wine_test(PageViewerSaverTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PageViewerSaverTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/PhotoSaverRun.cpp
    LIBS pageviewer photosaver_logic PROGRAMS Sunmere Calderra)
endif()

# The viewer on the screen at 1920 x 1080, run by hand (tests/bench/page-viewer-bench.sh).
add_executable(PageViewerBench ${CMAKE_SOURCE_DIR}/tests/bench/PageViewerBench.cpp)
target_link_libraries(PageViewerBench PRIVATE pageviewer photosaver_logic)
target_compile_definitions(PageViewerBench PRIVATE SOURCE_DIR="${CMAKE_SOURCE_DIR}")
project_warnings(PageViewerBench)
