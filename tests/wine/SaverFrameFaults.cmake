# The saver frame's ways of ending, its placement from a desktop shell and its errors in
# a preview, with the savers on it run for real; the frame and the line saver's preview
# inside the test process.
add_test_program(StandInShell SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/StandInShell.cpp)

add_wine_test(SaverFrameFaultsTests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SaverFrameFaultsTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/PhotoSaverRun.cpp
  PROGRAMS TestSaver Sunmere Brenlow StandInShell StandInPassword StandInPasswordNoEntry SaverRunningFlag)

add_wine_test(SaverFrameWindowTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SaverFrameWindowTest.cpp
  LIBS framework PROGRAMS StandInPassword StandInPasswordNoEntry)

add_wine_test(BrenlowPreviewTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/BrenlowPreviewTest.cpp LIBS linesaver)

if(TARGET Sunmere AND TARGET Calderra)
  add_wine_test(PhotoDialogNamesTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PhotoDialogNamesTest.cpp
    PROGRAMS Sunmere Calderra)
endif()

# The settings dialog of each photo build inside the test process: every link by its
# place on the page, with the shell call it makes.
if(TARGET Sunmere AND TARGET Calderra)
  set(photosaver ${CMAKE_SOURCE_DIR}/photosaver)
  foreach(build Sunmere Calderra)
    add_wine_test(${build}DialogLinkRolesTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${build}DialogLinkRolesTest.cpp
      ${photosaver}/_Config.cpp ${photosaver}/${build}/Dialog.rc LIBS framework)
    target_include_directories(${build}DialogLinkRolesTests PRIVATE ${photosaver}/${build} ${photosaver})
    string(TOUPPER ${build} BUILD)
    target_compile_definitions(${build}DialogLinkRolesTests PRIVATE ${BUILD}_BUILD=1)
  endforeach()
endif()
