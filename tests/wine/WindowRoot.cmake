# The class library's window root: objects of windows, controls on plain forms, typed handlers.
add_wine_test(WindowRootTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/WindowRootTest.cpp)
target_sources(WindowRootTests PRIVATE ${WINUI_MANIFEST_RC})
