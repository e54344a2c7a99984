# Warnings as errors for the project's own code (third-party code is built without them).
function(project_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers -Wno-cast-function-type)
endfunction()

# The JPEG library: Debian's on the host, the static cross build from tools/setup.sh on Windows.
if(WIN32)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(JPEG_TARGET_DIR ${CMAKE_SOURCE_DIR}/build/deps/jpeg-win64)
  else()
    set(JPEG_TARGET_DIR ${CMAKE_SOURCE_DIR}/build/deps/jpeg-win32)
  endif()
  if(NOT EXISTS ${JPEG_TARGET_DIR}/lib/libjpeg.a)
    message(FATAL_ERROR "libjpeg for this target is missing: run tools/setup.sh")
  endif()
  add_library(jpeg STATIC IMPORTED GLOBAL)
  set_target_properties(jpeg PROPERTIES IMPORTED_LOCATION ${JPEG_TARGET_DIR}/lib/libjpeg.a
    INTERFACE_INCLUDE_DIRECTORIES ${JPEG_TARGET_DIR}/include)
else()
  find_package(JPEG REQUIRED)
  add_library(jpeg INTERFACE IMPORTED GLOBAL)
  target_link_libraries(jpeg INTERFACE JPEG::JPEG)
endif()
