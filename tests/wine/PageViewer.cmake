# The saver's page viewer: in a window of the test's own, and inside the photo savers.
add_wine_test(PageViewerTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PageViewerWindowTest.cpp
  LIBS pageviewer photosaver_logic)
if(TARGET Sunmere AND TARGET Calderra)
  add_wine_test(PageViewerSaverTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PageViewerSaverTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/PhotoSaverRun.cpp
    LIBS pageviewer photosaver_logic PROGRAMS Sunmere Calderra)
endif()
