# Stands in for the web browser that the links open.
add_test_program(LinkRecorder SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/LinkRecorder.cpp)

# The class library's dialog controls in a form of the test's own.
add_wine_test(DialogControlsTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/DialogControlsTest.cpp)
target_sources(DialogControlsTests PRIVATE ${WINUI_MANIFEST_RC})

# The photo saver's settings dialog of both builds, and screenshots of its pages.
if(TARGET Sunmere AND TARGET Calderra)
  add_wine_test(PhotoDialogTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PhotoDialogTest.cpp PROGRAMS Sunmere Calderra)
  add_wine_test(PhotoDialogScreenTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PhotoDialogScreenTest.cpp
    PROGRAMS Sunmere Calderra)
  add_wine_test(PhotoDialogLinksTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PhotoDialogLinksTest.cpp
    PROGRAMS Sunmere Calderra LinkRecorder)
endif()
