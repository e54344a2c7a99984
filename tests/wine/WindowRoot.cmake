# The class library's window root: objects of windows, controls on plain forms, typed handlers.
add_wine_test(WindowRootTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/WindowRootTest.cpp)
target_sources(WindowRootTests PRIVATE ${WINUI_MANIFEST_RC})

# The C++ library's errors raised as the shipped programs raise them, in a program built alike.
add_executable(LibraryErrorsCheck ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/LibraryErrorsCheck.cpp)
target_link_libraries(LibraryErrorsCheck PRIVATE winui $<$<CONFIG:Release>:library_throws>)
project_warnings(LibraryErrorsCheck)
add_test(NAME LibraryErrors.ReachTheGuardWithTheirTexts COMMAND LibraryErrorsCheck)
set_tests_properties(LibraryErrors.ReachTheGuardWithTheirTexts PROPERTIES TIMEOUT 60 RUN_SERIAL TRUE)
