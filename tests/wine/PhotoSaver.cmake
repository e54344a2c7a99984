if(TARGET Sunmere AND TARGET Calderra)
# The photo savers run for real: their pages, photos, registry values and clean-up.
add_wine_test(PhotoSaverTests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PhotoSaverPagesTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/PhotoSaverSettingsTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/PhotoSaverRun.cpp
  LIBS photosaver_logic
  PROGRAMS Sunmere Calderra SaverRunningFlag)
endif()
