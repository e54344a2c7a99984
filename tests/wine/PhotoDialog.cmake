# The class library's dialog controls in a form of the test's own.
add_wine_test(DialogControlsTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/DialogControlsTest.cpp)
target_sources(DialogControlsTests PRIVATE ${WINUI_MANIFEST_RC})
