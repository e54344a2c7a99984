# The photo savers run for real: their pages, photos, registry values and clean-up.
add_wine_test(PhotoSaverTests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PhotoSaverPagesTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/PhotoSaverSettingsTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/PhotoSaverRun.cpp
  LIBS photosaver_logic
  PROGRAMS Sunmere Calderra SaverRunningFlag)

# The photo change benchmark: built here with Sunmere's photos, run by hand under Wine;
# it prints figures.
set(data ${CMAKE_SOURCE_DIR}/photosaver/Sunmere)
add_executable(PhotoChangeBench ${CMAKE_SOURCE_DIR}/tests/bench/PhotoChangeBench.cpp ${data}/Sunmere.rc)
target_link_libraries(PhotoChangeBench PRIVATE photosaver_window psapi)
# The resource compiler finds the build's pictures in its folder.
set_source_files_properties(${data}/Sunmere.rc PROPERTIES INCLUDE_DIRECTORIES ${data})
project_warnings(PhotoChangeBench)

# The saver window inside the test process, with Sunmere's photos and key.
add_wine_test(PhotoSaverWindowTests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PhotoSaverWindowTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/PhotoSaverRun.cpp
    ${data}/Sunmere.rc
  LIBS photosaver_window)
