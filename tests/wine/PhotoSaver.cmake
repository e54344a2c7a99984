# The photo savers run for real: their pages, photos, registry values and clean-up.
add_wine_test(PhotoSaverTests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PhotoSaverPagesTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/PhotoSaverSettingsTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/PhotoSaverRun.cpp
  LIBS photosaver_logic
  PROGRAMS Sunmere Calderra SaverRunningFlag)

# The photo change benchmark: built here with Sunmere's photos, run by hand under Wine;
# it prints figures.
set(data ${CMAKE_SOURCE_DIR}/photosaver/Sunmere)
add_executable(PhotoChangeBench ${CMAKE_SOURCE_DIR}/tests/bench/PhotoChangeBench.cpp
  ${CMAKE_SOURCE_DIR}/photosaver/PhotoImage.cpp ${CMAKE_SOURCE_DIR}/photosaver/PageFile.cpp ${data}/Sunmere.rc)
target_include_directories(PhotoChangeBench PRIVATE ${CMAKE_SOURCE_DIR}/photosaver ${data})
target_link_libraries(PhotoChangeBench PRIVATE photosaver_logic winui psapi)
project_warnings(PhotoChangeBench)

# The saver window inside the test process, built with Sunmere's data set.
set(photosaver ${CMAKE_SOURCE_DIR}/photosaver)
add_wine_test(PhotoSaverWindowTests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PhotoSaverWindowTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/PhotoSaverRun.cpp
    ${photosaver}/_Schoner.cpp ${photosaver}/PhotoImage.cpp ${photosaver}/PageFile.cpp
    ${photosaver}/WebBrowserHost.cpp ${photosaver}/PageViewChoice.cpp ${photosaver}/Sunmere/Sunmere.rc
  LIBS photosaver_logic framework ole32 oleaut32 uuid)
target_include_directories(PhotoSaverWindowTests PRIVATE ${photosaver} ${photosaver}/Sunmere)
