# The saver framework, run for real: a test saver on the frame, stand-in password libraries.
add_test_program(TestSaver SUFFIX .scr SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/TestSaver.cpp LIBS framework)

function(add_stand_in name output suffix source)
  add_library(${name} MODULE ${source})
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${output} SUFFIX ${suffix}
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/programs-test/standins-${name})
  target_link_libraries(${name} PRIVATE advapi32 user32)
  target_link_options(${name} PRIVATE -Wl,--kill-at)
  project_warnings(${name})
endfunction()
add_stand_in(StandInPassword PASSWORD .CPL ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/StandInPassword.cpp)
add_stand_in(StandInPasswordNoEntry PASSWORD .CPL ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/StandInPasswordNoEntry.cpp)
add_stand_in(StandInMpr MPR .DLL ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/StandInMpr.cpp)
add_stand_in(StandInMprNoEntry MPR .DLL ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/StandInMprNoEntry.cpp)

add_wine_test(FrameworkTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/FrameworkTest.cpp
  PROGRAMS TestSaver StandInPassword StandInPasswordNoEntry StandInMpr StandInMprNoEntry)
add_test_program(SaverRunningFlag SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/SaverRunningFlag.cpp)
add_dependencies(FrameworkTests SaverRunningFlag)
add_test_program(ScreenShot SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/ScreenShot.cpp LIBS winetest shell32)
