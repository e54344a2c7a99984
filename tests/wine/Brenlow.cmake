# Brenlow run for real: the program (saver window and links dialog), and its forms
# inside the test process.
add_wine_test(BrenlowTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/BrenlowTest.cpp LIBS linesaver_logic
  PROGRAMS Brenlow SaverRunningFlag)
add_wine_test(BrenlowDialogTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/BrenlowDialogTest.cpp PROGRAMS Brenlow)
add_wine_test(BrenlowWindowTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/BrenlowWindowTest.cpp
  ${CMAKE_SOURCE_DIR}/linesaver/Brenlow.rc LIBS linesaver PROGRAMS SaverRunningFlag)

# The drawing benchmark: built here, run by hand under Wine; it prints figures.
add_executable(BrenlowBench ${CMAKE_SOURCE_DIR}/tests/bench/BrenlowBench.cpp)
target_link_libraries(BrenlowBench PRIVATE linesaver)
project_warnings(BrenlowBench)
add_wine_test(BrenlowLinksTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/BrenlowLinksTest.cpp PROGRAMS Brenlow LinkRecorder)
