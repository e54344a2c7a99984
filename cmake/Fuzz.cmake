# The fuzz tree (tools/fuzz.sh): a native tree built by clang, every target of the project
# with the address and undefined-behaviour sanitizers and libFuzzer's coverage, and the
# JPEG library built from the same source as the Windows builds, instrumented alike, so
# that the fuzzer sees its paths too.
option(FUZZ "Build the fuzz targets; every target gets the sanitizers" OFF)
if(NOT FUZZ)
  return()
endif()
if(WIN32 OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "the fuzz tree is a native tree built by clang")
endif()
set(FUZZ_SECONDS 8 CACHE STRING "How long CI runs each fuzz target")

set(FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_compile_options(-fsanitize=fuzzer-no-link ${FUZZ_SANITIZERS})
add_link_options(${FUZZ_SANITIZERS})

set(JPEG_SOURCE_DIR ${CMAKE_SOURCE_DIR}/build/deps/src/libjpeg-turbo)
if(NOT EXISTS ${JPEG_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "the libjpeg-turbo source is missing: run tools/setup.sh")
endif()
include(ExternalProject)
set(JPEG_FUZZ_BUILD_DIR ${CMAKE_BINARY_DIR}/jpeg-fuzz)
set(JPEG_FUZZ_LIBRARY ${JPEG_FUZZ_BUILD_DIR}/libjpeg.a)
string(REPLACE ";" " " jpeg_flags "-fsanitize=fuzzer-no-link;-fsanitize=address;-fno-omit-frame-pointer")
# Used where it is built (its headers: the source's and the configured jconfig.h).
ExternalProject_Add(jpeg_fuzz_build
  SOURCE_DIR ${JPEG_SOURCE_DIR}
  BINARY_DIR ${JPEG_FUZZ_BUILD_DIR}
  CMAKE_ARGS -G Ninja -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER} -DCMAKE_BUILD_TYPE=RelWithDebInfo
    "-DCMAKE_C_FLAGS=${jpeg_flags}" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF
    -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF -DWITH_JPEG7=OFF -Wno-dev
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target jpeg-static
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${JPEG_FUZZ_LIBRARY}
  LOG_CONFIGURE ON LOG_BUILD ON)
# An interface library, not an imported one: whatever links it waits for the build.
add_library(jpeg_fuzz INTERFACE)
target_link_libraries(jpeg_fuzz INTERFACE ${JPEG_FUZZ_LIBRARY})
target_include_directories(jpeg_fuzz SYSTEM INTERFACE ${JPEG_FUZZ_BUILD_DIR} ${JPEG_SOURCE_DIR})
add_dependencies(jpeg_fuzz jpeg_fuzz_build)
# Whatever links the JPEG library gets the instrumented one.
set_property(TARGET jpeg PROPERTY INTERFACE_LINK_LIBRARIES jpeg_fuzz)

# add_fuzz_target(<name> SOURCES <files> LIBS <libraries> SEEDS <directories>)
# A libFuzzer program and its CI run of FUZZ_SECONDS over the seed directories (read
# only; what the run finds goes to its own corpus in the build tree). The seed
# directories may be made at build time by targets named in SEED_TARGETS.
function(add_fuzz_target name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS;SEEDS;SEED_TARGETS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  project_warnings(${name})
  if(F_SEED_TARGETS)
    add_dependencies(${name} ${F_SEED_TARGETS})
  endif()
  add_test(NAME fuzz.${name}
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/fuzz/run-fuzz-target.sh $<TARGET_FILE:${name}> ${FUZZ_SECONDS}
      ${CMAKE_BINARY_DIR}/fuzz-runs/${name} ${F_SEEDS})
  set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz TIMEOUT 120)
endfunction()
